/*
 * Builds the sign that floats over a player: a label object 1.9 above the body, with a name and an
 * offside picture as its children. One animator on the label moves both through their bones, and
 * the returned PlayerUI is wired to that animator and to the text.
 */
#include "Content/Footballer/PlayerLabel.h"

#include "Content/Footballer/Motion/FootballerGraphs.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Core/Resources.h"
#include "Platform/Rendering/Renderer.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/SvgRasterizer.h"
#include "Platform/Widgets/WorldText.h"

namespace Velmora::Content {

namespace {

constexpr Vector3 OverHead{0, 1.9F, 0};
constexpr const char* OffsideMarker = "Footballer/Offside";
constexpr int MarkerPixels = 64;

/// Width, height and how far the middle lies over the anchor, as shares of the screen's height.
constexpr Vector3 NamePlace{0.204F, 0.034F, 0.047F};
// The signs stack without a gap: the name's upper edge is 0.047 + 0.017 = 0.064 and the marker's
// lower edge is 0.081 - 0.017 = 0.064.
constexpr Vector3 OffsidePlace{0.034F, 0.034F, 0.081F};
// The same 6:1 shape as NamePlace, 0.204 / 0.034, so the letters aren't stretched.
constexpr glm::ivec2 NamePixels{384, 64};
constexpr LabelLook NameLook{.style = {.size = 40, .bold = true},
                             .color = Colors::White,
                             .outlineWidth = 4,
                             .outlineColor = Color::Hex(0x0A1430)};

// Each sign needs a material of its own because `_Place` differs between them. The overlay queue
// without a depth test keeps a sign visible when bodies stand in front of it.
SceneObject& AddSign(SceneObject& label, std::string name, Vector3 place, TexturePtr picture = {}) {
    auto material = std::make_shared<Material>("Label", BlendMode::Transparent);
    material->renderQueue = RenderQueue::Overlay;
    material->depthTest = false;
    material->SetVector("_Place", place);
    if (picture)
        material->SetMainTexture(std::move(picture));

    SceneObject& sign = label.AddChild(std::move(name));
    sign.Add<MeshRenderer>(Mesh::Quad(), std::move(material));
    return sign;
}

} // namespace

MatchEngine::PlayerUI& AddPlayerLabel(SceneObject& body) {
    SceneObject& label = body.AddChild("Label", OverHead);
    SceneObject& name = AddSign(label, "Name", NamePlace);
    auto& text = name.Add<WorldText>();
    text.look = NameLook;
    text.pixels = NamePixels;

    auto& animator = label.Add<Animator>(LabelGraph());
    animator.Attach(NameBone, name);
    // RegisterPlayerLabel supplies this key, so it has to run before the first label is made.
    animator.Attach(OffsideBone, AddSign(label, "Offside", OffsidePlace, Resources::Load<Texture>(OffsideMarker)));

    auto& ui = label.Add<MatchEngine::PlayerUI>();
    ui.animator = animator;
    ui.nameText = text;
    return ui;
}

void RegisterPlayerLabel() {
    Resources::Register<Texture>(OffsideMarker, [] {
        return SvgTexture([] { return Resources::ReadText("Art/Footballer/Offside.svg"); }, MarkerPixels, MarkerPixels,
                          {.mipmaps = true});
    });
}

} // namespace Velmora::Content
