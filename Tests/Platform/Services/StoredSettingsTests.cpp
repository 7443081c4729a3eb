/*
 * Checks that settings kept in a JSON file survive restarts, damaged files and failing writes.
 * StartGame makes a new runtime and opens the file for it, and the static calls of StoredSettings
 * then work on that runtime until it ends. OnDisk reads the file through a store of its own, so it
 * shows what was really written and not what is held in memory.
 */
#include "Platform/Services/StoredSettings.h"

#include <csignal>
#include <fstream>

#include <sys/resource.h>

#include "Platform/Core/Time.h"
#include "Platform/Services/FileSettingsStore.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/RuntimeFixture.h"
#include "Tests/Support/TemporaryFolder.h"

namespace Velmora::Testing {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class StoredSettingsTest : public testing::Test {
protected:
    void StartGame() {
        // This ends a runtime that is still there before it makes the new one, so a second call
        // acts as a restart.
        runtime.emplace();
        StoredSettings::Open(std::make_unique<FileSettingsStore>(file));
    }
    SettingValues OnDisk() const { return FileSettingsStore(file).Load(); }

    TemporaryFolder folder;
    std::filesystem::path file = folder.path / "settings.json";
    LogCapture log;
    // Declared last and so destroyed first, while the folder and the log still exist.
    std::optional<Runtime> runtime;
};

TEST_F(StoredSettingsTest, ChoicesSurviveARestart) {
    StartGame();
    StoredSettings::SetInt("TEAM", 12);
    StoredSettings::SetString("LANGUAGE", "ja");
    // Save is never called here: the end of the runtime must write what is pending, and must also
    // forget the values in memory.
    runtime.reset();
    EXPECT_FALSE(StoredSettings::HasKey("TEAM"));

    StartGame();
    EXPECT_EQ(StoredSettings::GetInt("TEAM"), 12);
    EXPECT_EQ(StoredSettings::GetString("LANGUAGE"), "ja");
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(StoredSettingsTest, AChangeIsWrittenSoonEvenWhilePaused) {
    StartGame();
    Time::SetScale(0);
    StoredSettings::SetInt("TEAM", 5);
    // Ten frames of 0.1 s make one second of real time while the scaled time stands still, so the
    // delay before writing must not depend on the scale.
    for (int frame = 0; frame < 10; ++frame)
        runtime->RunFrame(0.1F);
    EXPECT_EQ(OnDisk(), (SettingValues{{"TEAM", 5}}));
}

TEST_F(StoredSettingsTest, AValueOfTheWrongTypeOrRangeReadsAsItsDefault) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the game reads it.
    std::ofstream(file) << R"({"text": "7", "number": 7, "huge": 99999999999, "real": 1.5, "list": [1], "low": -1})";
    StartGame();
    // Nothing is converted: the text "7" is no number, 1.5 is not rounded, and 99999999999 does
    // not fit into an int.
    for (const char* key : {"text", "huge", "real", "list"})
        EXPECT_EQ(StoredSettings::GetInt(key, 3), 3) << key;
    EXPECT_EQ(StoredSettings::GetString("number", "none"), "none");
    // The second argument is a count, so 7 is the last valid index of 8 and already too high for
    // 7.
    EXPECT_EQ(StoredSettings::GetIndex("number", 8, 2), 7);
    EXPECT_EQ(StoredSettings::GetIndex("number", 7, 2), 2);
    EXPECT_EQ(StoredSettings::GetIndex("low", 7, 2), 2);
}

TEST_F(StoredSettingsTest, ADamagedFileIsSetAsideWithOneWarning) {
    // An object that breaks off, an empty file, valid JSON that is no object, and bytes that are
    // not UTF-8.
    for (const char* damage : {R"({"TEAM": 4, "LANG)", "", "[1, 2]", "\xff\xfe"}) {
        log.warnings.clear();
        std::ofstream(file) << damage;
        StartGame();
        EXPECT_EQ(StoredSettings::GetInt("TEAM", 3), 3);
        // Removal returns true only if the file was there, and it clears the way for the next
        // round. The second start then finds nothing damaged, so the count of warnings stays at
        // one.
        EXPECT_TRUE(std::filesystem::remove(file.string() + ".damaged"));
        StartGame();
        EXPECT_THAT(log.warnings, SizeIs(1)) << damage;
    }
}

TEST_F(StoredSettingsTest, AFolderThatCannotBeWrittenCostsOneWarning) {
    // A plain file stands where the path needs a folder. That fails for every user, while missing
    // permissions would not stop an administrator.
    std::ofstream(file) << "in the way";
    file /= "settings.json";
    StartGame();
    for (int team = 1; team <= 3; ++team) {
        StoredSettings::SetInt("TEAM", team);
        StoredSettings::Save();
    }
    // The values stay usable in memory although all three saves failed.
    EXPECT_EQ(StoredSettings::GetInt("TEAM"), 3);
    EXPECT_THAT(log.warnings, SizeIs(1));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(StoredSettingsTest, AProcessKilledWhileWritingLeavesTheOldFile) {
    const SettingValues old{{"TEAM", 1}};
    FileSettingsStore(file).Save(old);

    // The system kills the process at the moment when a file of its grows past the limit.
    const auto dieHalfWay = [this] {
        const rlimit fileSize{4096, 4096};
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        setrlimit(RLIMIT_CORE, &noCore);
        // The default action is restored so that the signal kills; if it were ignored, the write
        // would just fail. EXPECT_EXIT runs all this in a child process, so the limits do not
        // touch the other tests.
        std::signal(SIGXFSZ, SIG_DFL);
        FileSettingsStore(file).Save({{"TEAM", 2}, {"LONG", std::string(8192, 'x')}});
    };
    EXPECT_EXIT(dieHalfWay(), testing::KilledBySignal(SIGXFSZ), "");
    // Writing straight over the old file would leave it cut off at the limit. The old values must
    // be there whole.
    EXPECT_EQ(OnDisk(), old);
}

} // namespace
} // namespace Velmora::Testing
