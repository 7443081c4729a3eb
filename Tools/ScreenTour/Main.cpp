/*
 * Reads the command line into TourOptions, walks the tour and prints its report as JSON. CLI11
 * checks the values while parsing, so a bad option ends the program before a Tour exists. The exit
 * code tells whether the walk succeeded, and the report is printed in either case.
 */
#include <CLI/CLI.hpp>

#include "Platform/Core/Log.h"
#include "Tools/ScreenTour/Tour.h"

using namespace Velmora;
using namespace Velmora::Tools;

namespace {

void ReadSize(const std::string& text, TourOptions& options) {
    constexpr int Smallest = 160;
    constexpr int Largest = 8192;
    std::istringstream stream(text);
    char by = 0;
    stream >> options.width >> by >> options.height;
    // With the two sorted, one comparison for each limit covers both sides: 100x900 fails on its
    // 100, and 900x9000 on its 9000.
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    // Reading the height reaches the end of the stream when nothing follows it. In "1280x720p" the
    // p is left over, so eof is not set and the text is refused.
    if (!stream || !stream.eof() || by != 'x' || shorter < Smallest || longer > Largest)
        throw CLI::ValidationError("--size",
                                   fmt::format("{} is not WIDTHxHEIGHT, each from {} to {}", text, Smallest, Largest));
}

void AddOptions(CLI::App& app, TourOptions& options) {
    using enum Nox_STATICS::SCENES;
    std::vector<std::string> languages;
    for (const auto& language : EnumMembers<Nox_STATICS::LANGUAGES>())
        languages.push_back(Nox_STATICS::GetLocaleCode(language.value));
    const auto readSize = [&options](const std::string& text) { ReadSize(text, options); };
    // The dereference relies on the IsMember check below, whose names must all be members of
    // TourDevice.
    const auto readDevice = [&options](const std::string& name) { options.device = *ParseEnum<TourDevice>(name); };

    app.add_option("--out", options.out, "The folder for the pictures")->required();
    // Holds for the options added after it, whose initial values then show in the help.
    app.option_defaults()->always_capture_default();
    app.add_option_function<std::string>("--size", readSize, "The picture in pixels")->default_str("1280x720");
    app.add_option_function<std::string>("--device", readDevice, "What the player holds; a keyboard comes with a mouse")
        ->check(CLI::IsMember({"keyboard", "gamepad", "touch"}))
        ->default_str("keyboard");
    app.add_option("--language", options.language, "The language to choose")->check(CLI::IsMember(languages));
    // Range includes both ends, hence the minus one: three levels allow 0 to 2.
    app.add_option("--quality", options.quality, "The graphics quality to choose")
        ->check(CLI::Range(0, static_cast<int>(Quality::Levels().size()) - 1));
    app.add_option("--stadium", options.stadium, "The stadium to choose, by its code")
        ->check(CLI::IsMember({ToInt(SCENE_STADIUM_TRAINING), ToInt(SCENE_STADIUM_1), ToInt(SCENE_STADIUM_2)}));
    app.add_option("--seed", options.seed, "Seeds the match and the monkey")->check(CLI::NonNegativeNumber);
    app.add_option("--monkey", options.monkey, "Seconds of random input from every device, after the tour")
        ->check(CLI::Range(0, 86'400));
    app.add_flag("--decline-adverts", options.declineAdverts, "Decline in the consent form");
}

int Run(int argc, char** argv) {
    CLI::App app{"Walks the game as a new player would, saves a picture of each screen, and prints one JSON object."};
    TourOptions options;
    AddOptions(app, options);
    // Returns from Run on a parse error, and also after --help, with the exit code CLI11 chooses.
    CLI11_PARSE(app, argc, argv);

    Tour tour(options);
    const bool succeeded = tour.Walk();
    fmt::print("{}\n", tour.Report().ToJson());
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    // Stays a failure unless Run returns, so a run cut short by an exception does not count as a
    // success.
    int exitCode = EXIT_FAILURE;
    Guarded([&] { exitCode = Run(argc, argv); });
    return exitCode;
}
