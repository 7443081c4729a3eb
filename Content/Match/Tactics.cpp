/*
 * Makes tactics loadable by path. The formation's name in the path picks its section of one shared
 * data file, and the table of formations lists paths under the same folder, so that each entry
 * leads to ReadTactics.
 */
#include "Content/Match/Tactics.h"

#include "Code/MatchEngine/Tactics/PlayableFormations.h"
#include "Scripts/Nox_STATICS.h"

namespace Velmora::Content {

using namespace MatchEngine::Tactics;

namespace {

const std::string TacticsFolder = "Tactics/";

/// All formations share one file: what they have in common, then what sets each apart.
std::shared_ptr<TeamTactics> ReadTactics(const std::string& formation) {
    const DataNode file = Resources::ReadData(TacticsFolder + "TeamTactics");
    auto tactics = std::make_shared<TeamTactics>();
    tactics->Read(file["common"]);
    // Read into the same object after the common part, so that the formation's own values are
    // applied last.
    tactics->Read(file["formations"][formation]);
    tactics->managerTactics = Resources::Load<ManagerTactics>(TacticsFolder + "ManagerTactics");
    // Without the manager's tactics the whole load gives null, not a partly filled object.
    return tactics->managerTactics ? tactics : nullptr;
}

std::shared_ptr<PlayableFormations> ListFormations() {
    auto playable = std::make_shared<PlayableFormations>();
    for (const Formations formation : Nox_STATICS::formations)
        playable->Formations.Entries.push_back({formation, TacticsFolder + ToString(formation)});
    return playable;
}

} // namespace

void RegisterTactics() {
    Resources::RegisterFamily<TeamTactics>(TacticsFolder, ReadTactics);
    Resources::Register<PlayableFormations>("Singletons/PlayableFormations", ListFormations);
}

} // namespace Velmora::Content
