/*
 * Builds the on-screen stick and keys for touch, and the key captions for other devices.
 * BuildTouchControls puts InputMobile on the root and the visible parts on a child canvas, whose
 * one NoxUIDeviceHints is passed to each helper to collect what belongs to which device. MakeKey
 * turns a plain image into a key by adding an OnScreenButton bound to a Control, and the action
 * buttons also store their texts in InputMobile.
 */
#include "Content/Shell/TouchControls.h"

#include "Code/Input/InputMobile.h"
#include "Content/Shell/HudParts.h"
#include "Platform/Scene/ObjectTemplate.h"
#include "Platform/Widgets/OnScreenButton.h"
#include "Platform/Widgets/OnScreenStick.h"

namespace Velmora::Content {
namespace {

constexpr Color Glass = Theme::Navy.WithAlpha(0.68F);

struct ActionButton {
    Ref<Text> InputMobile::*label;
    Control key;
    const char* padButton;
    Color color;
    /// From the bottom right corner of the screen.
    Vector2 centre;
    float diameter;
};

/// They lie as a pad's face buttons do.
// clang-format off
constexpr ActionButton ActionButtons[] = {
    {&InputMobile::textShortPass_Jockey,        Control::S, "A",  Theme::Accent,        {260, 130}, 170},
    {&InputMobile::textShoot,                   Control::D, "X",  Theme::Danger,        {415, 265}, 170},
    {&InputMobile::textLongPass_SlideTackle,    Control::A, "B",  Color::Hex(0x45C2FF), {105, 265}, 170},
    {&InputMobile::textThroughPass_StandTackle, Control::W, "Y",  Color::Hex(0xFFC53D), {260, 400}, 170},
    {&InputMobile::textPlayerSwitch,            Control::Q, "LB", Theme::White,         {90,  510}, 140},
};
// clang-format on

Image& Disc(Ui::Node parent, Ui::Box box, Color fill, Color rim, float rimWidth) {
    Image& disc = Ui::Block(parent, box, fill);
    Image& ring = Ui::Block(disc, Ui::Fill(), rim);
    disc.shape = ring.shape = Shape::Round();
    ring.strokeWidth = rimWidth;
    return disc;
}

void MakeKey(Image& face, Control key, Color pressed) {
    // The light copies the face's shape as it is now, so set that shape before the call. Callers
    // add captions and icons afterwards, so that they lie above the light.
    Image& light = Ui::Block(face, Ui::Fill(), pressed.WithAlpha(0.55F));
    light.shape = face.shape;
    light.Object().SetActive(false);

    face.raycastTarget = true;
    face.Object().name = fmt::format("Key {}", key);
    auto& button = face.Object().Add<OnScreenButton>();
    button.key = key;
    button.pressMark = light.Object();
}

void AddStick(Ui::Node area, NoxUIDeviceHints& hints) {
    // The touch area is far larger than the stick drawn in it: within 1920 by 1080 it is 864 by
    // 810. It is invisible but still a target for touches.
    constexpr Ui::Box LowerLeft{.anchorMin = {0, 0}, .anchorMax = {0.45F, 0.75F}, .pivot = {0.5F, 0.5F}};
    Image& zone = Ui::Block(area, LowerLeft, Colors::Clear);
    zone.Object().name = "Stick";
    zone.raycastTarget = true;

    Image& base =
        Disc(zone, Ui::BottomLeft(110, 90, 280, 280), Glass.WithAlpha(0.3F), Theme::White.WithAlpha(0.55F), 4);
    Image& knob = Disc(base, Ui::Center(0, 0, 128, 128), Theme::White.WithAlpha(0.75F), Theme::White, 4);
    hints.forTouch.emplace_back(base.Object());

    auto& stick = zone.Object().Add<OnScreenStick>();
    stick.base = base.rectTransform();
    stick.knob = knob.rectTransform();
    stick.reach = 100;
}

void AddArrowKeys(Ui::Node area, NoxUIDeviceHints& hints) {
    constexpr float Pitch = 38;
    // One arrow icon serves all four keys by being turned: 0 points right and 90 up. Places count
    // in steps of 38, so caps of 34 stand 4 apart, with the up key above the middle of the other
    // three.
    constexpr std::pair<Vector2, float> PlacesAndTurns[] = {{{0, 1}, 90}, {{-1, 0}, 180}, {{0, 0}, 270}, {{1, 0}, 0}};
    Image& card = Ui::Card(area, Ui::BottomLeft(Theme::Margin, 28, 150, 132), Glass);
    Ui::Label(card, Ui::BottomStrip(6, 34, 8), "Move", Theme::Sized(Theme::Strong, 22));
    for (const auto& [place, turn] : PlacesAndTurns) {
        Image& cap = Ui::Card(card, Ui::Center(place.x * Pitch, place.y * Pitch - 4, 34, 34), Theme::White);
        cap.shape = Shape::Rounded(6);
        Ui::Icon(cap, Ui::Fill(6), "Right", Theme::Night).Object().SetLocalRotation(Euler(0, 0, turn));
    }
    hints.forKeyboard.emplace_back(card.Object());
}

void AddActionButtons(Ui::Node area, InputMobile& controls, NoxUIDeviceHints& hints) {
    // The corner's box has no size, so the centres in the table count from a single point, 20 in
    // and 48 up from the corner of the area.
    SceneObject& corner = ThumbCorner(area, Ui::BottomRight(20, 48, 0, 0), hints);
    for (const auto& [label, key, padButton, color, centre, diameter] : ActionButtons) {
        // The table stores x as a distance leftwards, so it turns negative here: D at {415, 265}
        // goes to -415, 265. That is about 205 from the centre of S, which leaves some 35 between
        // two discs of 170.
        const Ui::Box box = Ui::Center(-centre.x, centre.y, diameter, diameter);
        Image& face = Disc(corner, box, Glass, color.WithAlpha(0.9F), 5);
        MakeKey(face, key, color);
        controls.*label = Ui::Value(face, Ui::Fill(14, 30, 14, 30), {}, Theme::Sized(Theme::Strong, diameter * 0.175F));
        (controls.*label)->wrap = true;
        DeviceCaps(face, Ui::Top(0, -16, 0, 46), hints, ToString(key), padButton);
    }
}

void AddTacticButtons(Ui::Node area, NoxUIDeviceHints& hints) {
    // Beside the in-match bar, whose corner this shares.
    SceneObject& corner = ThumbCorner(area, Ui::TopRight(40, 32, 0, 0), hints);
    Image& bar = Ui::Bar(corner, Ui::TopRight(428, 0, 340, Theme::TouchTarget), Theme::Navy.WithAlpha(0.82F));
    bar.shape.cornerRadius = 6;
    // The text starts at 92, inside the arrow's 120 wide touch area but 12 clear of its icon,
    // which spans 40 to 80.
    Ui::Label(bar, Ui::Fill(92, 14, 92, 14), "Tactic", Theme::Sized(Theme::Action, 32));
    for (const bool up : {false, true}) {
        Image& arrow = Ui::Bar(bar, Ui::Mirrored(Ui::LeftStrip(0, 120), up), Colors::Clear);
        MakeKey(arrow, up ? Control::X : Control::Z, Theme::Blue);
        Ui::Icon(arrow, Ui::Center(0, 0, 40, 40), up ? "Right" : "Left");
        DeviceCaps(arrow, Ui::Bottom(-8, -20, 0, 38), hints, up ? "X" : "Z", "D-pad");
    }
}

void BuildTouchControls(SceneObject& root) {
    auto& controls = root.Add<InputMobile>();
    controls.canvas = root.AddChild("Touch controls");
    SceneObject& area = HudArea(*controls.canvas, Theme::Order::TouchControls);
    auto& hints = controls.canvas->Add<NoxUIDeviceHints>();
    AddStick(area, hints);
    AddArrowKeys(area, hints);
    AddActionButtons(area, controls, hints);
    AddTacticButtons(area, hints);
    // The canvas is switched off once its parts are in place. InputMobile sits on the root and not
    // on this canvas, so it is not switched off with it.
    controls.canvas->SetActive(false);
}

} // namespace

void RegisterTouchControls() {
    RegisterTemplate("InputMobile", BuildTouchControls);
}

} // namespace Velmora::Content
