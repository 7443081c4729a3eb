/*
 * Builds the bar with the pause and camera buttons, and the minimap with a card for a player on
 * either side. The bar is created at once as an object of its own, while the minimap is registered
 * as a template. Both start from HudArea and store their widgets in a component on the same root,
 * which drives them during the match.
 */
#include "Content/Shell/MatchHud.h"

#include "Code/Data/TeamFormation.h"
#include "Content/Shell/HudParts.h"
#include "Platform/Scene/ObjectTemplate.h"
#include "Scripts/UI/NoxUICanvasGame.h"
#include "Scripts/UI/NoxUIMinimap.h"

namespace Velmora::Content {
namespace {

constexpr Color Glass = Theme::Navy.WithAlpha(0.82F);
constexpr Vector2 MapSize{272, 192};
constexpr float MapBottom = 28;

Button& BarButton(Ui::Node parent, Ui::Box box, const std::string& name) {
    Image& face = Ui::Bar(parent, box, Glass);
    face.Object().name = name;
    face.shape.cornerRadius = 6;
    Button& button = Ui::Clickable(face);
    // Keeps the button out of keyboard and pad navigation, so that steering a player does not
    // select it.
    button.navigable = false;
    return button;
}

Image& Marker(Ui::Node field, float size, Shape shape, Color rim) {
    Image& marker = Ui::Block(field, Ui::Center(0, 0, size, size), rim);
    // The inner block leaves a rim of 2 all round and takes the same shape: a marker of 15 has a
    // white middle of 11. The outer block is returned, so moving or turning it takes the middle
    // along.
    Ui::Block(marker, Ui::Fill(2), Theme::White).shape = marker.shape = shape;
    return marker;
}

// Both cards come from one layout for the left. The flag picks which of the minimap's fields are
// filled and mirrors each box, and the name's alignment is switched as well.
void AddPlayerCard(Ui::Node parent, NoxUIMinimap& minimap, bool onTheRight) {
    constexpr Vector2 Size{310, 56};
    const auto place = [onTheRight](Ui::Box box) { return Ui::Mirrored(box, onTheRight); };

    // The left card is centred at -(272 + 310) / 2 - 16 = -307 and ends at -152, which is 16 short
    // of the map's edge at -136.
    Image& card = Ui::Card(parent, place(Ui::Bottom(-(MapSize.x + Size.x) / 2 - 16, MapBottom, Size.x, Size.y)), Glass);
    (onTheRight ? minimap.playerRight : minimap.playerLeft) = card.Object();
    (onTheRight ? minimap.flagRight : minimap.flagLeft) = Ui::Flag(card, place(Ui::Left(10, 0, 48, 36)));
    (onTheRight ? minimap.textNumberRight : minimap.textNumberLeft) = Ui::Value(
        card, place(Ui::Left(62, 0, 52, 48)), {}, Theme::Sized(Theme::Action, 32), TextAlign::Center, Theme::Accent);
    (onTheRight ? minimap.textNameRight : minimap.textNameLeft) =
        Ui::Value(card, place(Ui::Fill(118, 4, 12, 4)), {}, Theme::Sized(Theme::Strong, 29),
                  onTheRight ? TextAlign::Right : TextAlign::Left);
}

void BuildMinimap(SceneObject& root) {
    SceneObject& area = HudArea(root, Theme::Order::Hud);
    auto& minimap = root.Add<NoxUIMinimap>();
    minimap.myCanvasGroup = root.Add<CanvasGroup>();
    // Starts invisible but active; the group is handed to the minimap so that it can be faded in.
    minimap.myCanvasGroup->alpha = 0;

    Image& field = Ui::Picture(area, Ui::Bottom(0, MapBottom, MapSize.x, MapSize.y), Ui::Art("Match/Minimap"));
    field.fit = Image::Fit::Stretch;
    minimap.soccerField = field.rectTransform();
    // The sides differ in shape and rim too, for two shirts may be of one colour.
    for (int slot = 0; slot < SquadSize; ++slot) {
        // A square turned by 45 degrees gives the away side diamonds, about 17 from point to
        // point, beside the round home markers of 15.
        minimap.lstAway.emplace_back(Marker(field, 12, Shape::Rounded(1), Theme::Muted));
        minimap.lstAway.back()->Object().SetLocalRotation(Euler(0, 0, 45));
    }
    for (int slot = 0; slot < SquadSize; ++slot)
        minimap.lstHome.emplace_back(Marker(field, 15, Shape::Round(), Theme::White));
    // Added last, so that the ball is drawn over the players' markers.
    minimap.ball = Marker(field, 12, Shape::Round(), Theme::Night);

    AddPlayerCard(area, minimap, false);
    AddPlayerCard(area, minimap, true);
}

} // namespace

void AddInMatchBar() {
    SceneObject& root = SceneObject::Create("In-match bar");
    auto& bar = root.Add<NoxUICanvasGame>();
    auto& hints = root.Add<NoxUIDeviceHints>();
    // The corner has no size: it is a point 40 from the right and 32 from the top, and the buttons
    // are measured from it. Scaling it therefore draws them towards that point.
    SceneObject& area = ThumbCorner(HudArea(root, Theme::Order::Hud), Ui::TopRight(40, 32, 0, 0), hints);

    Button& pause = BarButton(area, Ui::TopRight(0, 0, 124, Theme::TouchTarget), "Pause");
    Ui::Icon(pause, Ui::Center(0, 0, 44, 44), "Pause");
    // The width of 0 is a placeholder that Cap works out from the name. The cap hangs 20 below the
    // button's edge and only shows the name; no key is bound here.
    DeviceCaps(pause, Ui::Bottom(-8, -20, 0, 38), hints, "Esc", "Select");
    pause.onClick.Add(bar, [&bar] { bar.pauseGame(); });

    // Starts 116 from the right, where the pause button is 124 wide, so the two overlap by 8.
    Button& camera = BarButton(area, Ui::TopRight(116, 0, 320, Theme::TouchTarget), "Camera");
    Ui::Icon(camera, Ui::Left(34, 0, 44, 44), "Camera");
    bar.cameraName = Ui::Value(camera, Ui::Fill(90, 14, 30, 14), {}, Theme::Sized(Theme::Action, 32));
    DeviceCaps(camera, Ui::Bottom(-8, -20, 0, 38), hints, "C", "RB");
    // The bar component is on the root above this button, so the captured reference lasts as long
    // as the button can be pressed.
    camera.onClick.Add(bar, [&bar] { bar.nextCamera(); });
}

void RegisterMinimap() {
    RegisterTemplate("Canvas_MINIMAP", BuildMinimap);
}

} // namespace Velmora::Content
