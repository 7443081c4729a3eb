/*
 * Checks how the shell's stored numbers and codes turn into teams, stadiums, formations, languages
 * and labels, and what they become when they match nothing. The tests write a setting or pass a
 * value, call the static helpers, and compare the result. In the language test the selection is
 * carried from one call to the next, so the order of those calls matters.
 */
#include "Scripts/Nox_STATICS.h"

#include "Platform/Backends/Headless/HeadlessHost.h"
#include "Platform/Services/Localization.h"
#include "Platform/Services/StoredSettings.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Velmora::Testing {
namespace {

using enum Nox_STATICS::TEAMS;
using ShellConstantsTest = RuntimeFixture;

TEST_F(ShellConstantsTest, TeamsAndIndicesConvertBothWays) {
    const std::pair<int, Nox_STATICS::TEAMS> members[] = {{-1, NONE}, {0, ARGENTINA}, {3, BRAZIL}, {38, UZBEKISTAN}};
    for (const auto& [index, team] : members) {
        EXPECT_EQ(Nox_STATICS::getTeamByIndex(index), team);
        EXPECT_EQ(Nox_STATICS::getTeamIndex(team), index);
    }
    // Beyond the last index, 38, or below the -1 that stands for no team, the answer is a real
    // team, USA, and not NONE.
    for (const int outside : {39, -2, std::numeric_limits<int>::max()})
        EXPECT_EQ(Nox_STATICS::getTeamByIndex(outside), USA);
    // No member has the value 15, so the way back gives index 0, the same as for Argentina.
    EXPECT_EQ(Nox_STATICS::getTeamIndex(static_cast<Nox_STATICS::TEAMS>(15)), 0);
    EXPECT_EQ(Nox_STATICS::getTeamName(SAUDI_ARABIA), "SAUDI ARABIA");
    EXPECT_EQ(Nox_STATICS::getGoodFormationName(Formations::_5_1_1_2_1_B), "5 - 1 - 1 - 2 - 1 - B");
}

TEST_F(ShellConstantsTest, AStoredTeamOrStadiumThatDoesNotExistReadsAsItsDefault) {
    for (const int nonsense : {-1, 39, 999}) {
        StoredSettings::SetInt("PLAYER_TEAM", nonsense);
        EXPECT_EQ(Nox_STATICS::StoredPlayerTeam(), BRAZIL);
    }
    // 40 and 20 exist and stay as they are; 1 and 35 do not, and both read as 30.
    for (const auto& [stored, loaded] : {std::pair{40, 40}, {20, 20}, {1, 30}, {35, 30}}) {
        StoredSettings::SetInt("STADIUM_SELECTED_CODE", stored);
        EXPECT_EQ(ToInt(Nox_STATICS::StoredStadium()), loaded);
    }
}

TEST_F(ShellConstantsTest, TheLanguageIsTheStoredOneOrElseTheSystems) {
    auto& host = runtime.Install<HostSystem, HeadlessHost>();
    // Gives the selected locale and then the stored code, so one string shows both whether the
    // choice was made and whether it was saved.
    const auto start = [&](const char* stored, const char* language, const char* country) {
        StoredSettings::SetString("LANGUAGE", stored);
        host.language = SystemLanguageOf(language, country);
        Nox_STATICS::SetLanguage();
        EXPECT_EQ(Nox_STATICS::GetLocaleCode(Nox_STATICS::selectedLanguage), Localization::SelectedLocale().code);
        return Localization::SelectedLocale().code + " " + StoredSettings::GetString("LANGUAGE");
    };
    EXPECT_EQ(start("", "zh", "CN"), "zh zh");
    EXPECT_EQ(start("", "zh", "TW"), "en en");
    EXPECT_EQ(start("x", "pt", "BR"), "pt pt");
    EXPECT_EQ(start("ar", "de", ""), "ar ar");
    // Codes are case-sensitive, and the ar is left over from the call before, while the stored
    // text stays as it was.
    EXPECT_EQ(start("PT", "de", ""), "ar PT") << "an unknown code leaves the selection alone";

    // Spanish is not among the locales on offer now, so the first of them is chosen and stored.
    Localization::SetAvailableLocales({{"fr"}, {"de"}});
    EXPECT_EQ(start("", "es", "ES"), "fr fr");
}

TEST_F(ShellConstantsTest, AMissingLabelReadsAsItsKeyAndIsNotedOnce) {
    EXPECT_EQ(Nox_STATICS::Translate("No such label"), "No such label");
    Nox_STATICS::Translate("No such label");
    EXPECT_THAT(Localization::MissingStrings(), testing::ElementsAre("Labels_All/No such label/en"));
    EXPECT_THAT(log.warnings, testing::SizeIs(1));
}

} // namespace
} // namespace Velmora::Testing
