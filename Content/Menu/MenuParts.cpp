/*
 * Supplies parts that menu screens share: tiles that can be chosen, and small studios that show a
 * 3D footballer within the interface. A tile carries its chosen look as a hidden child, and
 * MakeChoice ties that child and the click to a ChoiceButton. A studio places a camera and a
 * figure in the scene and shows the camera's view through a CameraView.
 */
#include "Content/Menu/MenuParts.h"

#include "Code/Utilities/Layers.h"
#include "Platform/Rendering/Camera.h"
#include "Platform/Scene/ObjectTemplate.h"
#include "Platform/Widgets/CameraView.h"

namespace Velmora::Content {
namespace {

constexpr Color ChosenWash = Color::Hex(0x4D86FF, 0.16F);
constexpr float BoothSpacing = 20;
constexpr Vector3 LensPosition{0, 1.15F, -6};
constexpr Vector3 LensTarget{0, 0.92F, 0};
constexpr float LensAngle = 19.5F;

} // namespace

Image& Tile(SceneObject& object) {
    Ui::Place(object, Ui::Fill());
    auto& tile = object.Add<Image>();
    tile.color = Theme::Raised;
    tile.shape = Shape::Rounded(Theme::Radius - 2);
    return tile;
}

// The frame is a child of the wash, so one switch shows or hides both. Unwashed, the parent stays
// but is clear, and the line is 6 thick instead of 4.
SceneObject& ChosenFrame(Image& tile, bool washed) {
    Image& wash = Ui::Block(tile, Ui::Fill(), washed ? ChosenWash : Colors::Clear);
    Image& frame = Ui::Block(wash, Ui::Fill(), Theme::Accent);
    wash.shape = frame.shape = tile.shape;
    frame.strokeWidth = washed ? 4 : 6;
    wash.Object().SetActive(false);
    return wash.Object();
}

void MakeChoice(Image& tile, ChoiceButton& choice) {
    // Set myImage before the call: when it is the tile itself, the wash is left out so that it
    // does not tint the picture.
    const bool isPicture = choice.myImage == &tile;
    choice.selectedFrame = ChosenFrame(tile, !isPicture);
    Wire(Ui::Clickable(tile).onClick, choice, &ChoiceButton::onClick);
}

NoxSoccerPlayer& AddStudio(Ui::Node picture, int booth, float turn) {
    const Ui::Box underfoot{.anchorMin = {0.05F, 0}, .anchorMax = {0.95F, 0.11F}};
    Ui::Picture(picture, underfoot, Ui::Art("Menu/Shadow")).fit = Image::Fit::Stretch;

    SceneObject& view = picture->AddChild("View");
    // Booth 2, for example, stands 40 along x.
    SceneObject& studio = view.AddChild("Studio", Axis::Right * (BoothSpacing * booth));
    studio.layer = Layers::MenuModels;

    auto& camera = studio.AddChild("Camera", LensPosition).Add<Camera>();
    camera.Object().SetLocalRotation(LookRotation(LensTarget - LensPosition));
    camera.fieldOfView = LensAngle;
    camera.farClip = BoothSpacing;
    camera.cullingMask = Layers::Mask(Layers::MenuModels);
    camera.clearMode = ClearMode::SolidColor;
    camera.backgroundColor = Colors::Clear;
    view.Add<CameraView>().camera = camera;

    SceneObject& figure = *Instantiate("MenuFootballer", &studio);
    // The camera stands on the -z side, hence the half turn; a `turn` of 20 gives 200.
    figure.SetLocalRotation(Yaw(180 + turn));
    // The "MenuFootballer" template must carry a NoxSoccerPlayer on its top object.
    return *figure.Get<NoxSoccerPlayer>();
}

} // namespace Velmora::Content
