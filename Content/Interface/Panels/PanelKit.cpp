/*
 * Builds the shared pieces of the engine's panels: a hidden view that fades, lit button faces,
 * steppers, rating bars and the loading wheel. AddView has to come first for a panel, because View
 * and Sliding reach its widgets through the canvas group that AddView stores. StepperRow gets its
 * arrows from Arrows, which goes through SnapButton and Dress, so they share the hover, click and
 * sound behaviour of other buttons. Several builders return references into the scene tree, which
 * the caller then connects to an engine panel's fields.
 */
#include "Content/Interface/Panels/PanelKit.h"

#include "Code/UI/GamepadInput/SnapLayer.h"
#include "Content/Interface/Panels/Effects.h"
#include "Scripts/UI/ClickSounds.h"

namespace Velmora::Content::Ui {

using UI::Animators::UIAnimation;

namespace {

constexpr float AppearSeconds = 0.25F;
constexpr float DisappearSeconds = 0.2F;
constexpr float HoverSeconds = 0.12F;
constexpr float HoverGlow = 0.45F;
constexpr float ArrowWidth = 112;

} // namespace

UIAnimation Fade(CanvasGroup& group, float targetAlpha, float seconds) {
    UIAnimation fade;
    fade.PlayAlphaAnimation = true;
    fade.CanvasGroup = group;
    // The speed is the inverse of the duration, so 0.25 seconds gives 4 and a full fade from 0 to
    // 1 takes that long. The duration must be above zero.
    fade.AlphaSpeed = 1 / seconds;
    fade.AlphaCurve = AnimationCurve::EaseOut();
    fade.TargetAlpha = targetAlpha;
    return fade;
}

// Only the child that holds the view is switched off, so the panel's own object stays active while
// the panel is closed. Both animations are lists of one entry, and callers that change
// appearAnimation[0] rely on this having run.
void AddView(UI::Panel& panel) {
    auto& view = Group(panel, Fill(), "View").Add<CanvasGroup>();
    view.alpha = 0;
    view.Object().SetActive(false);
    panel.canvasGroup = view;
    panel.appearAnimation = {Fade(view, 1, AppearSeconds)};
    panel.disappearAnimation = {Fade(view, 0, DisappearSeconds)};
}

SceneObject& Sliding(const UI::Panel& panel, Box box, Vector2 from) {
    return Group(View(panel), box).Add<SlideWithFade>(panel.canvasGroup, from).Object();
}

void Navigable(UI::Panel& panel, Layer layer, std::vector<Ref<SceneObject>> firstTargets) {
    // An element that was pointed at when the panel last closed was never told that the cursor had gone.
    panel.OnAppearingEvent.Add([&panel] {
        // The elements are looked up at each appearing, so those added after the call to Navigable
        // are reached too.
        for (UI::InteractiveUIElement* element : panel.Object().GetAllInChildren<UI::InteractiveUIElement>())
            element->PointerExit();
    });

    auto& snapLayer = panel.Object().Add<UI::GamepadInput::SnapLayer>();
    snapLayer.layer = static_cast<std::uint8_t>(layer);
    snapLayer.snapAtAppears = std::move(firstTargets);
}

void Dress(UI::InteractiveUIElement& element, Image& face) {
    Image& light = Block(face, Fill(), Theme::White.WithAlpha(0.32F));
    // The shape is copied once, so a face needs its final shape before it is dressed.
    light.shape = face.shape;
    auto& glow = light.Object().Add<CanvasGroup>();
    glow.alpha = 0;

    // A click jumps to full light and sinks back to 0.45, the level at which a hovered element
    // rests.
    UIAnimation flash = Fade(glow, HoverGlow, HoverSeconds);
    flash.UseStartingAlpha = true;
    flash.StartingAlpha = 1;

    face.raycastTarget = true;
    element.canvasGroup = face.Object().Add<CanvasGroup>();
    element.rectTransform = face.rectTransform();
    element.pointerHoverAnimation = {Fade(glow, HoverGlow, HoverSeconds)};
    element.pointerExitAnimation = {Fade(glow, 0, HoverSeconds)};
    element.pointerClickAnimation = {flash};
    element.onClick.Add([] { PlaySimpleClick(); });
}

UI::InteractiveUIElement& SnapButton(Image& face, std::function<void()> onClick) {
    auto& button = face.Object().Add<UI::InteractiveUIElement>();
    Dress(button, face);
    // An empty handler is left out, because calling an empty std::function throws. Dress has
    // already registered the click sound by now.
    if (onClick)
        button.onClick.Add(std::move(onClick));
    return button;
}

UI::Selector& Arrows(Node parent, Box box, std::string name) {
    auto& selector = Group(parent, box, std::move(name)).Add<UI::Selector>();
    const Box back = Left(0, 0, ArrowWidth, Theme::TouchTarget);
    SnapButton(ButtonFace(selector, back, {}, "Left"), [&selector] { selector.Back(); });
    SnapButton(ButtonFace(selector, Mirrored(back), {}, "Right"), [&selector] { selector.Next(); });
    return selector;
}

Stepper StepperRow(Node parent, Box box, const std::string& key, const std::string& icon) {
    constexpr float ChoiceWidth = 560;
    Image& card = Card(parent, box);
    Icon(card, Left(30, 0, 48, 48), icon, Theme::Accent);
    // The right inset of 596 is the choice's 560 plus its margin of 18 and a gap of another 18, so
    // a long caption stops short of the choice.
    Label(card, Fill(100, 16, ChoiceWidth + 36, 16), key, Theme::Strong, TextAlign::Left);

    // Side by side, because the gamepad's cursor goes to whatever is nearest.
    constexpr float ArrowsWidth = 2 * ArrowWidth - 14;
    SceneObject& choice = Group(card, Right(18, 0, ChoiceWidth, Theme::TouchTarget), "Choice");
    // ArrowsWidth is 2 * 112 - 14 = 210, so the two arrows overlap by 14. The well is inset by 196
    // and reaches 14 under the left arrow, which leaves it 364 of the 560.
    Image& well = Bar(choice, Fill(0, 0, ArrowsWidth - 14, 0), Theme::Night.WithAlpha(0.6F));
    UI::Selector& selector = Arrows(choice, RightStrip(0, ArrowsWidth), key);
    return {selector, Translated(Value(well, Fill(28, 12, 28, 12), {}, Theme::Sized(Theme::Action, 36)))};
}

RatingBar Rating(Node parent, Box box, bool mirrored) {
    constexpr float FigureWidth = 72;
    SceneObject& rating = Group(parent, box, "Rating");
    Text& figure = Value(rating, Mirrored(LeftStrip(0, FigureWidth), mirrored), {}, Theme::Sized(Theme::Title, 44),
                         mirrored ? TextAlign::Right : TextAlign::Left, Theme::Accent);

    // This keeps the bar 18 thick and centred: a box 56 high gives margins of 19. A box lower than
    // 18 would make them negative.
    const float margin = (box.size.y - 18) / 2;
    Image& bar = Meter(rating, Mirrored(Fill(FigureWidth, margin, 0, margin), mirrored));
    bar.fillAmount = 0;
    bar.fillDirection = mirrored ? Image::Direction::Left : Image::Direction::Right;

    auto& filler = bar.Object().Add<UI::Utilities::ImageFiller>();
    filler.fillerImage = bar;
    filler.fillCurve = AnimationCurve::EaseOut();
    filler.fillSpeed = 2;
    filler.fillAmountGradient = {{{0.2F, Theme::Danger}, {0.5F, Color::Hex(0xFFC93C)}, {0.8F, Theme::Accent}}};
    return {filler, figure};
}

Image& ScoreTile(Node parent, Box box) {
    Image& tile = Bar(parent, box, Theme::Accent);
    Bar(tile, Center(0, 0, box.size.y * 0.26F, box.size.y * 0.085F), Theme::Night);
    return tile;
}

void Spinner(Node parent, Box box) {
    constexpr int Dots = 10;
    // It turns about its pivot, which has to be its middle wherever the box is anchored.
    SceneObject& wheel = Group(Group(parent, box, "Spinner"), Fill());
    wheel.Add<Spin>();
    for (int dot = 0; dot < Dots; ++dot) {
        // The share runs from 0.1 to 1, and size and opacity grow with it to form the tail. In a
        // box of 140 the last dot sits at the top, 57.4 from the middle and 25.2 wide, so it just
        // touches the edge. Only the width is used, so the box should be square.
        const float share = static_cast<float>(dot + 1) / Dots;
        const Vector2 place = Vector2(std::sin(2 * Pi * share), std::cos(2 * Pi * share)) * box.size.x * 0.41F;
        const float size = box.size.x * Lerp(0.08F, 0.18F, share);
        Block(wheel, Center(place.x, place.y, size, size), Theme::Accent.WithAlpha(share)).shape = Shape::Round();
    }
}

Text& Translated(Text& text) {
    text.Object().Add<TranslateKeys>(text);
    return text;
}

} // namespace Velmora::Content::Ui
