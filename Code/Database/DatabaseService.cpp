/*
 * Serves team records from the resource folder. The full list is loaded on first use and kept
 * until the reset hook drops it, while a single team is asked of `Resources` on each call.
 */
#include "Code/Database/DatabaseService.h"

#include "Platform/Core/Random.h"
#include "Platform/Core/ResetHook.h"
#include "Platform/Core/Resources.h"

namespace Velmora {
namespace {

constexpr std::string_view Folder = "Database";

std::optional<std::vector<std::shared_ptr<TeamEntry>>> loadedTeams;
const ResetHook reset{[] { loadedTeams.reset(); }};

} // namespace

// The reference points into the cached list, so it must not be held across a reset.
const std::vector<std::shared_ptr<TeamEntry>>& DatabaseService::LoadTeams() {
    if (!loadedTeams)
        loadedTeams = Resources::LoadAll<TeamEntry>(Folder);
    return *loadedTeams;
}

std::shared_ptr<TeamEntry> DatabaseService::LoadTeam(Nox_STATICS::TEAMS team) {
    return Resources::Load<TeamEntry>(fmt::format("{}/{}", Folder, team));
}

Color DatabaseService::RandomColor() {
    const auto channel = [] { return static_cast<float>(Random::Range(0, 2)); };
    return {channel(), channel(), channel(), 1};
}

} // namespace Velmora
