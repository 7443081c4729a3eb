/*
 * Turns the command line into SimOptions, checks the assets and hands the options to RunBatch. The
 * exit code tells success only when all matches have finished.
 */
#include <CLI/CLI.hpp>

#include "Content/AssetCheck.h"
#include "Platform/Core/Log.h"
#include "Tools/MatchSim/Batch.h"

using namespace Velmora;
using namespace Velmora::Tools;

namespace {

/// An option whose value is a member's name, in any case. `placeholder` is a member that is no real choice.
template <ScopedEnum E, class Target>
void AddChoice(CLI::App& app, const std::string& option, Target& target, const std::string& help,
               std::optional<E> placeholder = {}) {
    std::vector<std::string> names;
    // Without a placeholder the empty optional equals no member, so all names stay on offer.
    for (const EnumMember<E>& member : EnumMembers<E>())
        if (member.value != placeholder)
            names.emplace_back(member.name);
    // Can take the parsed value unchecked, because the transform below lets only listed names
    // through and rewrites them in their listed spelling. It keeps a reference, so the target has
    // to live until parsing is over.
    const auto store = [&target](const std::string& name) { target = *ParseEnum<E>(name); };
    app.add_option_function<std::string>(option, store, help)->transform(CLI::IsMember(names, CLI::ignore_case));
}

void AddSideOptions(CLI::App& app, const std::string& name, SimOptions::Side& side) {
    AddChoice<Nox_STATICS::TEAMS>(app, "--" + name, side.team, "The " + name + " team; else drawn from the seed",
                                  Nox_STATICS::TEAMS::NONE);
    AddChoice<Formations>(app, "--" + name + "-formation", side.formation, "Its formation; else drawn from the seed",
                          Formations::ParametersCount);
    AddChoice<AILevel>(app, "--" + name + "-level", side.level, "How well the computer plays it; else Professional");
}

void AddOptions(CLI::App& app, SimOptions& options) {
    // Must come before the options, since defaults apply only to those added later. Capturing
    // makes the help show the initial values.
    app.option_defaults()->always_capture_default();
    app.add_option("--matches", options.matches, "How many matches to play")->check(CLI::Range(1, 1'000'000));
    app.add_option("--seed", options.seed, "Match k plays with this seed + k")->check(CLI::NonNegativeNumber);
    app.add_option("--jobs", options.jobs, "How many to play at a time")->check(CLI::Range(1, 256));
    app.add_option("--fps", options.fps, "Frames a real second")->check(CLI::Range(10, 1000));
    AddChoice<UserKind>(app, "--user", options.user, "Who plays the home side: nobody, a sensible bot or a masher");
    AddSideOptions(app, "home", options.home);
    AddSideOptions(app, "away", options.away);
    app.add_option("--trace", options.trace, "Write the first match to this CSV file, ten rows a game second");
}

int Run(int argc, char** argv) {
    CLI::App app{"Plays whole matches with no window and prints one JSON object for each."};
    SimOptions options;
    AddOptions(app, options);
    // This macro returns from Run by itself, on a wrong option as well as after --help, so nothing
    // below runs then.
    CLI11_PARSE(app, argc, argv);

    // Every slide tackle logs a warning, which would bury the errors.
    Log::level = LogLevel::Error;
    // Done once here, before RunBatch starts any process.
    Content::CheckAssets();
    return RunBatch(options) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    // Stays a failure when Run throws, as the assignment is then never reached.
    int exitCode = EXIT_FAILURE;
    Guarded([&] { exitCode = Run(argc, argv); });
    return exitCode;
}
