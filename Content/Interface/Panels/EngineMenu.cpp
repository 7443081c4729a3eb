/*
 * Builds the main menu: two tabs that switch between a page for picking both teams and a page of
 * match settings, with a play button at the bottom. The page builders fill in fields of the menu
 * and settings components as they go. A category component on the tab bar's object ties the tabs
 * to the list of pages. Opening the menu goes back to the first tab.
 */
#include "Code/UI/Navigation/GamepadClick.h"
#include "Code/UI/Navigation/NavigationCategory.h"
#include "Code/UI/Navigation/NavigationGamepadInput.h"
#include "Code/UI/Panels/MainMenuPanel.h"
#include "Code/UI/Panels/MatchSettingsPanel.h"
#include "Content/Interface/Panels/PanelBuilders.h"
#include "Content/Interface/Panels/PanelKit.h"
#include "Content/Sounds/SoundPlayers.h"

namespace Velmora::Content {

using namespace Ui;
using namespace UI::Navigation;
using UI::Panels::MainMenuPanel;
using UI::Panels::MatchSettingsPanel;
using UI::Utilities::TeamSelectionTeam;

namespace {

TeamSelectionTeam& TeamPicker(Node page, bool away) {
    Image& card = Panel(page, Mirrored(LeftStrip(0, 660), away));
    card.Object().name = away ? "AwayTeam" : "HomeTeam";
    // The caption sticks out 24 units above the card's top edge.
    Label(Bar(card, Top(0, -24, 280, 52), Theme::Blue), Fill(24, 4, 24, 4), away ? "Away" : "Home", Theme::Caption);

    auto& picker = card.Object().Add<TeamSelectionTeam>();
    picker.teamLogoImage = Picture(card, Top(0, 64, 340, 340));
    picker.selector = Arrows(card, TopStrip(186, Theme::TouchTarget, 28), "Selector");
    picker.teamNameText = Value(card, TopStrip(420, 88, 40), {}, Theme::Title);

    const RatingBar rating = Rating(card, Bottom(0, 44, 500, 60));
    picker.overallFiller = rating.filler;
    picker.overallText = rating.figure;
    return picker;
}

UI::Panel& TeamsPage(MainMenuPanel& menu) {
    auto& page = FadingPanel<UI::Panel>(View(menu), Center(0, -10, 1560, 630), "TeamsPage");
    menu.homeTeam = TeamPicker(View(page), false);
    menu.awayTeam = TeamPicker(View(page), true);
    // The pickers are 660 wide each, which leaves 1560 - 2 * 660 = 240 in the middle for this tile
    // of 160.
    Versus(View(page), Center(0, 80, 160, 100));
    return page;
}

UI::Panel& SettingsPage(MainMenuPanel& menu) {
    auto& page = FadingPanel<UI::Panel>(View(menu), Center(0, -10, 1180, 488), "SettingsPage");
    Image& sheet = Panel(View(page), Fill());
    const Stepper difficulty = StepperRow(sheet, TopStrip(44, 120, 44), "Difficulty", "Star");
    const Stepper side = StepperRow(sheet, TopStrip(184, 120, 44), "Your Team", "Shirt");
    // The last row sets the page's height: 324 + 120 and a margin of 44 make 488. A further row
    // needs a taller page.
    const Stepper dayTime = StepperRow(sheet, TopStrip(324, 120, 44), "Time of Day", "Globe");

    // It starts on, so as to read the stored choices with the menu, and then switches the page off itself.
    View(page).SetActive(true);
    auto& settings = View(page).Add<MatchSettingsPanel>();
    settings.aiLevelSelector = difficulty.selector;
    settings.difficultyText = difficulty.value;
    settings.sideSelector = side.selector;
    settings.sideText = side.value;
    settings.dayTimeSelector = dayTime.selector;
    settings.dayTimeText = dayTime.value;
    return page;
}

// Lays a lit copy of the button over a plain one. Selecting the tab just fades the copy's group
// in, and the plain face stays beneath.
void Tab(Node bar, Box box, const std::string& key) {
    constexpr float Seconds = 0.15F;
    Image& face = ButtonFace(bar, box, key);
    face.color = Theme::Raised;
    face.gradientTo.reset();

    Image& lit = ButtonFace(face, Fill(), key);
    // Ends the underline short of the right edge by the slant of the whole tab, to keep it inside
    // the leaning shape. The call sets both axes, so the height of 7 is given again.
    Bar(lit, BottomStrip(0, 7), Theme::Accent).rectTransform()->SetOffsetMax({-box.size.y * Theme::Slant, 7});
    auto& selected = lit.Object().Add<CanvasGroup>();
    selected.alpha = 0;

    auto& tab = face.Object().Add<NavigationMember>();
    Dress(tab, face);
    tab.onActiveAnimation = Fade(selected, 1, Seconds);
    tab.onDeactiveAnimation = Fade(selected, 0, Seconds);
}

NavigationManager& TabBar(Node view) {
    auto& tabs = Group(view, TopRight(Theme::Margin, 60, 1040, Theme::TouchTarget), "Tabs").Add<NavigationManager>();
    tabs.onSelectSoundId = InterfaceSound::Select;
    // Runs from 84 to 526, and its mirror image in the 1040 wide strip from 514 to 956, so the
    // slanted tabs overlap by 12. The 84 units leave room for a hint of 68 at each end.
    const Box first = LeftStrip(84, 442);
    Tab(tabs, first, "Select Teams");
    Tab(tabs, Mirrored(first), "Match Settings");

    SceneObject& hints = Group(tabs, Fill(), "Hints");
    for (const bool right : {false, true})
        Value(Card(hints, Mirrored(Left(0, 0, 68, 44), right), Theme::Raised), Fill(4), right ? "RB" : "LB",
              Theme::Caption, TextAlign::Center, Theme::Muted);

    auto& shoulders = tabs.Object().Add<NavigationGamepadInput>();
    shoulders.manager = tabs;
    shoulders.navigationHelpers = hints;
    return tabs;
}

} // namespace

void AddMainMenuPanel(SceneObject& set) {
    auto& menu = ScreenPanel<MainMenuPanel>(set, "MainMenuPanel", Theme::Order::Panels);
    Backdrop(View(menu));
    Picture(View(menu), TopLeft(Theme::Margin, Theme::Margin, 444, 126), Art("Menu/Logo"));

    NavigationManager& tabs = TabBar(View(menu));
    auto& pages = tabs.Object().Add<NavigationCategory>();
    pages.navigationManager = tabs;
    // Same order as the tabs in TabBar, teams first.
    pages.panels = {TeamsPage(menu), SettingsPage(menu)};
    // The tabs are held by reference, so they must live as long as this event can fire.
    menu.OnAppearingEvent.Add([&tabs] { tabs.SetIndex(0); });

    Image& play = ButtonFace(View(menu), Bottom(0, 60, 460, 108), "Play", "Play", Emphasis::Primary);
    SnapButton(play, [&menu] { menu.Play(); });
    play.Object().Add<GamepadClick>();
    Navigable(menu, Layer::Menu, {play.Object()});
}

} // namespace Velmora::Content
