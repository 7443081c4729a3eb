/*
 * Builds the loading screens and the error dialog on canvases that lie above the menus.
 * LoadingScreen makes the common full-screen part, and the logo and match variants add their
 * pictures to its view. The match variant also carries a TeamBadges component, which fills in the
 * two contenders once a match is announced.
 */
#include "Code/UI/Panels/BigLoadingPanel.h"
#include "Code/UI/Panels/ErrorPanel.h"
#include "Code/UI/Panels/LoadingPanel.h"
#include "Content/Interface/Panels/PanelBuilders.h"
#include "Content/Interface/Panels/PanelKit.h"
#include "Content/Interface/Panels/TeamBadges.h"

namespace Velmora::Content {

using namespace Ui;

namespace {

UI::BigLoadingPanel& LoadingScreen(SceneObject& set) {
    auto& panel = ScreenPanel<UI::BigLoadingPanel>(set, "BigLoadingPanel", Theme::Order::Loading);
    // It is there at once, since the scene behind it is about to go.
    panel.appearAnimation[0].UseStartingAlpha = true;
    // Starting at the target alpha makes the fade in have no visible course, while the fade out
    // below takes 0.45 seconds.
    panel.appearAnimation[0].StartingAlpha = 1;
    panel.disappearAnimation = {Fade(*panel.canvasGroup, 0, 0.45F)};

    Modal(View(panel));
    Backdrop(View(panel));
    Image& footer = Block(View(panel), BottomStrip(0, 220), Theme::Night.WithAlpha(0));
    footer.gradientTo = Theme::Night.WithAlpha(0.9F);
    Spinner(footer, BottomRight(Theme::Margin, Theme::Margin, 72, 72));
    Label(footer, BottomRight(Theme::Margin + 96, Theme::Margin, 520, 72), "Loading", Theme::Action, TextAlign::Right);
    return panel;
}

// The returned values follow the member order of Badge: flag, crest, name. The name starts at 172,
// which is 20 past the flag's 48 + 104, and mirroring keeps that gap on the other side.
TeamBadges::Badge Contender(Node stage, bool away) {
    SceneObject& half = Group(stage, Mirrored(Left(0, 0, 720, 620), away), "Contender");
    Image& crest = Picture(half, Top(0, 0, 440, 440));

    Image& plate = Bar(half, BottomStrip(20, 120), Theme::Navy.WithAlpha(0.95F));
    plate.gradientTo = Theme::Raised.WithAlpha(0.95F);
    Bar(half, Bottom(-15, 10, 696, 6), Theme::Accent);
    Image& flag = Flag(plate, Mirrored(Left(48, 0, 104, 78), away));
    return {flag, crest, Translated(Value(plate, Mirrored(Fill(172, 16, 40, 16), away), {}, Theme::Title))};
}

} // namespace

void AddLoadingPanel(SceneObject& set) {
    auto& panel = ScreenPanel<UI::LoadingPanel>(set, "LoadingPanel", Theme::Order::Loading);
    Backdrop(View(panel)).color = Color::Hex(0x7080A8);
    Spinner(View(panel), Center(0, 40, 140, 140));

    Image& box = Bar(View(panel), Center(0, -110, 720, 84), Theme::Navy);
    Bar(box, LeftStrip(0, 32), Theme::Accent);
    panel.infoPanel = box.Object();
    // Code writes this text while the program runs, so it goes through Translated. Its inset of 52
    // clears the accent strip, 32 wide, by 20.
    panel.loadingText = Translated(Value(box, Fill(52, 10, 40, 10), {}, Theme::Action));
}

void AddLogoLoadingScreen(SceneObject& set) {
    SceneObject& view = View(LoadingScreen(set));
    Picture(view, Center(0, 60, 1036, 294), Art("Menu/Logo"));
}

void AddMatchLoadingScreen(SceneObject& set) {
    UI::BigLoadingPanel& panel = LoadingScreen(set);
    Picture(View(panel), Top(0, Theme::Margin, 444, 126), Art("Menu/Logo"));

    SceneObject& stage = Group(View(panel), Center(0, -10, 1680, 620), "Stage");
    // The badges sit on the panel's object and not on its view. They subscribe only while enabled,
    // and the view is inactive while the screen is closed, so there they would miss an
    // announcement made before it opens.
    panel.Object().Add<TeamBadges>().sides = {Contender(stage, false), Contender(stage, true)};
    Versus(stage, Center(0, 80, 220, 140));
}

void AddErrorPanel(SceneObject& set) {
    auto& panel = ScreenPanel<UI::ErrorPanel>(set, "ErrorPanel", Theme::Order::Errors);
    SceneObject& body = Dialog(View(panel), 1000, 540, "Error");
    Icon(body, TopLeft(56, 76, 128, 128), "Warning", Theme::Danger);
    // The bottom inset of 188 keeps a long message 44 above the button, whose top is at 48 + 96 =
    // 144.
    panel.errorMessageText = Value(body, Fill(228, 32, 56, 188), {}, Theme::Body, TextAlign::Start);
    panel.errorMessageText->wrap = true;

    UI::InteractiveUIElement& close =
        SnapButton(ButtonFace(body, Bottom(0, 48, 380, 96), "Close", {}, Emphasis::Primary));
    // The button got no handler from SnapButton, as the panel receives it here. Cancel goes
    // through the same button, so both ways of closing take one path.
    panel.closeButton = close;
    Modal(View(panel)).onCancel.Add([&close] { close.OnClick(); });
    Navigable(panel, Layer::Error, {close.Object()});
}

} // namespace Velmora::Content
