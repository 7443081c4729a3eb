/*
 * Drives the main menu as a user would, by clicking buttons by name or pressing keys, and checks
 * both what it shows and what it stores. The menu is built from its template, and opening it again
 * replaces the old one, so whatever survives must have come from the stored settings. Buttons are
 * looked for only on the foremost screen, which makes the order of presses matter. One test walks
 * the focus links to prove that a pad can reach each control.
 */
#include "Content/Menu/MenuScreens.h"
#include "Platform/Rendering/Quality.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Services/StoredSettings.h"
#include "Scripts/NoxSoccerPlayer.h"
#include "Scripts/UI/NoxUICanvasChooseLanguage.h"
#include "Scripts/UI/NoxUICanvasConfiguration.h"
#include "Scripts/UI/NoxUICanvasMainMenu.h"
#include "Scripts/UI/NoxUIFormationList.h"
#include "Scripts/UI/NoxUIPlayerButton.h"
#include "Tests/Support/InterfaceFixture.h"

namespace Velmora::Testing {
namespace {

using enum Nox_STATICS::TEAMS;

class MainMenuTest : public InterfaceFixture {
protected:
    void OpenMenu() {
        // The reference is empty on the first call. Later the whole tree is destroyed through the
        // parent, so that two menus never compete for the focus.
        if (menu)
            menu->Object().Parent()->Destroy();
        menu = Instantiate(Content::MainMenuTemplate)->GetInChildren<NoxUICanvasMainMenu>();
        RunFrames(2);
    }

    void OpenTeamSelection() {
        // Marks the game as already played, because the language question of a first run would
        // otherwise stand in front of the Start button.
        StoredSettings::SetInt("GAME_VIRGEM", 1);
        OpenMenu();
        Press("Start");
        // Waits until the team selection has come in, as the callers press its buttons straight
        // away.
        RunFor(1.1F);
    }

    /// Clicks the first button of that name on the foremost screen.
    void Press(std::string_view name) {
        // A button covered by a dialog is not found, so the test fails here instead of clicking
        // through the dialog.
        for (const Button* button : FocusScope::Foremost()->Object().GetAllInChildren<Button>())
            if (button->Object().name == name)
                return Click(*button);
        FAIL() << "No button " << name;
    }

    /// The controls of the foremost screen that no pushes of a pad lead to from the focus.
    static std::vector<std::string> OutOfReach() {
        const FocusScope& scope = *FocusScope::Foremost();
        // The list is both the result and the queue: it starts with the selected control, and each
        // new neighbour goes to its end. The loop below uses an index because adding to a vector
        // may move its elements and would break an iterator. Something must be selected when this
        // is called.
        std::vector<const Selectable*> reached{EventSystem::Current().Selected()};
        const auto isReached = [&](const Selectable* control) { return std::ranges::count(reached, control) > 0; };
        // The size is read again on each pass, so controls added on the way are visited too; the
        // loop ends once no direction leads to a new one.
        for (std::size_t next = 0; next < reached.size(); ++next)
            for (const Vector2& direction : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}, Vector2{0, -1}})
                if (const Selectable* found = scope.Neighbour(*reached[next], direction); found && !isReached(found))
                    reached.push_back(found);

        std::vector<std::string> missed;
        for (const Selectable* control : scope.Object().GetAllInChildren<Selectable>())
            if (!isReached(control))
                missed.push_back(control->Object().name);
        return missed;
    }

    NoxUITeamSelectionList& Own() const { return *menu->teamSelectionListPlayer; }

    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    Ref<NoxUICanvasMainMenu> menu;
};

TEST_F(MainMenuTest, OnlyTheFirstRunStoresTheDefaultTeamsAndAsksForALanguage) {
    OpenMenu();
    // The fallback of -1 is no valid team, so 3 and 0 prove that the menu really stored Brazil and
    // Argentina.
    EXPECT_EQ(StoredSettings::GetInt("PLAYER_TEAM", -1), 3);
    EXPECT_EQ(StoredSettings::GetInt("OPPONENT_TEAM", -1), 0);
    Press("GERMAN");
    Press("OK");
    EXPECT_EQ(StoredSettings::GetString("LANGUAGE"), "de");
    EXPECT_EQ(menu->Object().FindChild("Settings")->GetInChildren<Text>()->text(), "Einstellungen");

    // The second opening finds the settings of the first, so the question must not come back.
    OpenMenu();
    EXPECT_FALSE(Scenes::Find<NoxUICanvasChooseLanguage>());
}

TEST_F(MainMenuTest, ChoosingATeamShowsItsSquadAndTakesItsFormation) {
    OpenTeamSelection();
    Press("CAMEROON");
    const TeamEntry& team = *Resources::Load<TeamEntry>("Database/CAMEROON");
    EXPECT_EQ(StoredSettings::GetInt("PLAYER_TEAM"), 4);
    EXPECT_EQ(StoredSettings::GetString("PLAYER_FORMATION"), EnumName(team.Formation));
    EXPECT_EQ(menu->teamSelectionListOpponent->teamSelected, ARGENTINA);
    EXPECT_EQ(Own().listPlayers->Children().size(), 11U);
    EXPECT_EQ(Own().lstPlayers[0]->textNumber->text(), "01");
    // After a team is chosen, the details shown are those of the second player in the list, not
    // the first.
    EXPECT_EQ(Own().playerName->text(), team.Players[1]->Name);

    const PlayerEntry& player = *team.Players[7];
    Press(player.Name);
    // The skill is stored from 0 to 100 and the bar takes 0 to 1, so a power of 80 fills 0.8 of
    // it.
    EXPECT_FLOAT_EQ(Own().imgPower->fillAmount, player.shootPower / 100.0F);
    const Vector3 scale = menu->soccerPlayerPlayer->Object().LocalScale();
    // Width against height follows the weight, with 77 as the even point: a player of 77 gets a
    // ratio of 1, and a heavier one looks broader.
    EXPECT_FLOAT_EQ(scale.x / scale.y, player.weight / 77.0F);
}

TEST_F(MainMenuTest, TheFormationChangesOnlyWhenConfirmedAndEveryChoiceOutlivesTheMenu) {
    OpenTeamSelection();
    Press("BRAZIL");
    Press("Formation");
    EXPECT_EQ(Focused(), "_4_3_3");
    // The list scrolls to the formation in use. A position of 1 is the top and 0 the bottom, so
    // six of 17 steps down is about 0.647.
    EXPECT_NEAR(Scenes::Find<NoxUIFormationList>()->rectFormation->NormalizedPosition().y, 1 - 6 / 17.0F, 1e-3F);
    Press("_4_1_3_2");
    // Leaving without Confirm must drop the choice, so the stored formation is still the team's
    // own.
    Tap(Control::Escape);
    EXPECT_EQ(StoredSettings::GetString("PLAYER_FORMATION"), "_4_3_3");

    Press("Formation");
    Press("_4_1_3_2");
    Press("Confirm");
    for (int press = 0; press < 8; ++press)
        Press("Tactic");

    // Builds a new menu, so the team, formation and tactic below can only come from what was
    // stored.
    OpenTeamSelection();
    EXPECT_EQ(Own().teamSelected, BRAZIL);
    EXPECT_EQ(StoredSettings::GetString("PLAYER_FORMATION"), "_4_1_3_2");
    EXPECT_EQ(Own().textTatics->text(), "Counter Attack");
}

TEST_F(MainMenuTest, TheStadiumsGoRoundInBothDirections) {
    OpenTeamSelection();
    Press("Play");
    // The start is 30: one step left gives 20, and two steps right lead back over 30 to 40.
    for (const auto& [button, code] : {std::pair{"Left", 20}, {"Right", 30}, {"Right", 40}}) {
        Press(button);
        EXPECT_EQ(StoredSettings::GetInt("STADIUM_SELECTED_CODE"), code);
    }
}

TEST_F(MainMenuTest, TheConfigurationMarksOneQualityAndShowsTheNewLanguage) {
    OpenTeamSelection();
    Press("Settings");
    Press("Medium");
    const auto& configuration = *Scenes::Find<NoxUICanvasConfiguration>();
    std::vector<bool> marked;
    for (const SceneObject* button : configuration.buttonQuality)
        marked.push_back(button->Children()[1]->IsActive());
    EXPECT_THAT(marked, testing::ElementsAre(false, false, true, false, false));
    EXPECT_EQ(Quality::Level(), 2);

    Press("Language");
    Press("RUSSIAN");
    Tap(Control::Escape);
    EXPECT_EQ(configuration.textLanguage->text(), "Русский");
}

TEST_F(MainMenuTest, DamagedSettingsReadAsTheirDefaults) {
    // The numbers lie outside their ranges, for example 39, one past the last team, and the
    // opponent is stored as text where a number is read. The menu still has to open and show a
    // usable choice for each.
    StoredSettings::SetInt("PLAYER_TEAM", 39);
    StoredSettings::SetString("OPPONENT_TEAM", "PERU");
    StoredSettings::SetInt("PLAYER_TACTIC_SELECTED", -1);
    StoredSettings::SetInt("PLAYER_FORMATION_SELECTED", 18);
    StoredSettings::SetInt("STADIUM_SELECTED_INDEX", 3);
    StoredSettings::SetInt("GRAPHICS_QUALITY", 99);
    OpenTeamSelection();
    Press("Play");
    EXPECT_EQ(Own().teamSelected, ARGENTINA);
    EXPECT_EQ(menu->teamSelectionListOpponent->teamSelected, ARGENTINA);
    EXPECT_EQ(Own().textTatics->text(), "Offensive");
    EXPECT_EQ(StoredSettings::GetInt("STADIUM_SELECTED_CODE"), 30);
    EXPECT_EQ(Quality::Level(), 3);
}

TEST_F(MainMenuTest, APadReachesEveryControlAndLeavesEveryDialog) {
    OpenTeamSelection();
    const FocusScope* teamSelection = FocusScope::Foremost();
    EXPECT_THAT(OutOfReach(), testing::IsEmpty());

    // Each path lists the buttons that lead from the team selection into a dialog, and for the
    // last one into a second dialog on top of it.
    for (const auto& path : {std::vector{"Formation"}, std::vector{"Play"}, std::vector{"Settings", "Language"}}) {
        for (const char* button : path) {
            Press(button);
            EXPECT_THAT(OutOfReach(), testing::IsEmpty()) << button;
        }
        // One press of the pad's back button may close only one dialog, so there are as many
        // presses as there were steps in, and a dialog must still be in front before each.
        for (std::size_t depth = 0; depth < path.size(); ++depth) {
            EXPECT_NE(FocusScope::Foremost(), teamSelection);
            Tap(Control::ButtonEast, Device::Gamepad());
        }
        // Once all dialogs are closed, the focus has to be back on the button that opened the
        // first one, or a pad user would lose their place.
        EXPECT_EQ(Focused(), path.front());
    }
}

} // namespace
} // namespace Velmora::Testing
