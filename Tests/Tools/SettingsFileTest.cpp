/*
 * Runs the whole game on a settings file in a temporary folder and checks that damaged content
 * stops neither the start nor the play. A test writes a text to the file, lets a fresh game open
 * it through a store of its own, and reads the outcome back through another store on the same
 * path. The last test instead closes the game ever later in a match load and looks for the choice
 * stored just before.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "Code/MatchEngine/MatchEngineLoader.h"
#include "Platform/Core/Random.h"
#include "Platform/Services/FileSettingsStore.h"
#include "Platform/Services/StoredSettings.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/WholeGame.h"

namespace Velmora::Testing {
namespace {

/// JSON values that no key should hold, or that lie just past the end of some key's range.
constexpr std::string_view Nonsense[] = {"-1", "2147483647", R"("nonsense")", "-2147483648",          "5",    "18",
                                         "39", "1e99",       R"("")",         R"("ParametersCount")", "null", "[1]"};

/// The whole game on a real settings file.
class SettingsFileTest : public testing::Test {
protected:
    // Errors logged by any game of the test fail it here, even when nothing was thrown.
    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    std::unique_ptr<FileSettingsStore> Store() const { return std::make_unique<FileSettingsStore>(file); }

    /// Opens every screen that reads a setting, and plays.
    void ExpectToStartAndPlay() {
        WholeGame game(Store());
        game.ReachTheMenu();
        for (const char* button : {"Settings", "OK", "Start", "Tactic", "Formation", "Confirm", "Play", "Kick Off"})
            game.hands.Press(button);
        game.KickOff();
    }

    void ExpectToStartAndPlayWith(const std::string& text) {
        SCOPED_TRACE(text);
        // The unnamed stream closes at the end of this statement, so the whole text is on disk
        // before the game opens the file.
        std::ofstream(file) << text;
        // A failed assertion leaves only this helper, so the caller's loop goes on to its next
        // text.
        ASSERT_NO_THROW(ExpectToStartAndPlay());
    }

    /// Every key that the game stores, with a sound value as JSON.
    std::map<std::string, std::string> SoundSettings() {
        ExpectToStartAndPlay();
        // Entered first, so that a value the game itself has stored under this key replaces it.
        std::map<std::string, std::string> settings{{"OPPONENT_TACTIC_SELECTED", "1"}};
        for (const auto& [key, value] : Store()->Load())
            settings[key] = value.index() == 0 ? std::to_string(std::get<int>(value))
                                               : fmt::format(R"("{}")", std::get<std::string>(value));
        return settings;
    }

    static std::string TextOf(const std::map<std::string, std::string>& settings) {
        // The opening brace comes with the first entry and a comma with each later one: a=1 and
        // b=2 give {"a": 1, "b": 2}.
        std::string text;
        for (const auto& [key, value] : settings)
            text += fmt::format(R"({}"{}": {})", text.empty() ? "{" : ", ", key, value);
        return text + "}";
    }

    LogCapture log;
    TemporaryFolder folder;
    // Has to stay below `folder`, whose path it needs when the members are initialised in order.
    std::filesystem::path file = folder.path / "settings.json";
};

TEST_F(SettingsFileTest, TheGamePlaysWithNonsenseInEveryKey) {
    std::map settings = SoundSettings();
    // The first three cover a negative number, the largest int and a string; all keys get the same
    // one at once.
    for (const std::string_view nonsense : std::span(Nonsense).first(3)) {
        for (auto& [key, value] : settings)
            value = nonsense;
        ExpectToStartAndPlayWith(TextOf(settings));
    }
}

// The long form: run it with --gtest_also_run_disabled_tests.
TEST_F(SettingsFileTest, DISABLED_TheGamePlaysWithAnyNonsenseInAnyOneKey) {
    const std::map sound = SoundSettings();
    fmt::print("{}\n", TextOf(sound));
    for (const auto& [key, value] : sound) {
        for (const std::string_view nonsense : Nonsense) {
            // A fresh copy for each value keeps all other keys sound.
            std::map settings = sound;
            settings[key] = nonsense;
            ExpectToStartAndPlayWith(TextOf(settings));
        }
    }
}

TEST_F(SettingsFileTest, TheGamePlaysWithTheFileCutShortOrFullOfNoise) {
    RandomGenerator random(7);
    std::string noise(4096, 0);
    std::ranges::generate(noise, [&] { return static_cast<char>(random.Range(0, 256)); });
    for (const std::string& text : {std::string(R"({"GAME_VIRGEM": 1, "LANGU)"), noise}) {
        ExpectToStartAndPlayWith(text);
        EXPECT_TRUE(Store()->Load().contains("PLAYER_TEAM")) << "A sound file takes the damaged one's place.";
    }
}

TEST_F(SettingsFileTest, ClosingInAnyFrameOfALoadKeepsTheChoiceJustMade) {
    bool hasLoaded = false;
    // Runs 0, 1, 2... frames after asking for the match, until a pass is long enough for the load
    // to end. That pass is still checked before the loop stops.
    for (int frames = 0; !hasLoaded; ++frames) {
        ASSERT_LT(frames, 100);
        {
            // The inner block destroys the game before the file is read, so the check sees what
            // outlived the closing.
            WholeGame game(Store());
            game.ReachTheMenu();
            game.AskForAMatch();
            for (int frame = 0; frame < frames; ++frame)
                game.stage.RunFrame();
            hasLoaded = MatchEngine::MatchEngineLoader::Current()->isLoaded();
            StoredSettings::SetInt("LAST_CHOICE", frames);
        }
        EXPECT_EQ(std::get<int>(Store()->Load().at("LAST_CHOICE")), frames);
    }
}

} // namespace
} // namespace Velmora::Testing
