/*
 * Makes two signs for the user: a flat target on the grass, built as a mesh, and an arrow on a
 * canvas of its own, registered as a template for the input pointer.
 */
#include "Content/Match/Markers.h"

#include "Code/MatchEngine/Input/InputPointer.h"
#include "Content/Interface/Kit.h"
#include "Platform/Rendering/MeshBuilder.h"
#include "Platform/Rendering/Renderer.h"
#include "Platform/Scene/ObjectTemplate.h"

namespace Velmora::Content {

using MatchEngine::Input::InputPointer;

namespace {

constexpr float MarkerOpacity = 0.85F;
constexpr int RingSegments = 40;
constexpr Vector2 ArrowSize{34, 42};

/// A flat ring, or with an inner radius of 0 a disc.
void AddRing(MeshBuilder& mesh, float inner, float outer) {
    // Here u goes round the circle and v goes from the outer edge to the inner one. Swapping the
    // two radii would turn the triangles over. With an inner radius of 0 the last row of points
    // collapses into the centre, which closes the disc.
    mesh.AddSurface(RingSegments, 1, [=](float u, float v) {
        return Vertex{.position = Yaw(360 * u) * Axis::Forward * Lerp(outer, inner, v), .normal = Axis::Up};
    });
}

MeshData CrossMarkerMesh() {
    MeshBuilder mesh;
    AddRing(mesh, 0.78F, 0.95F);
    AddRing(mesh, 0, 0.24F);
    return mesh.Build();
}

void BuildInputPointer(SceneObject& root) {
    auto& pointer = root.Add<InputPointer>();
    // Order -5 puts the arrow above the camera transition at -10 and below the HUD at 0.
    pointer.canvas = Ui::Screen(root, Theme::Order::Pointer);
    pointer.group = root.Add<CanvasGroup>();
    pointer.group->alpha = 0;

    // The pivot is the middle of the right edge, so the arrow is placed and turned about that
    // point and its 34 units of length lie to the left. The picture must have its tip there.
    const Ui::Box tipAtOrigin{.pivot = {1, 0.5F}, .size = ArrowSize};
    pointer.inputPointerFollower = Ui::Picture(root, tipAtOrigin, Ui::Art("Match/Pointer")).Object();
}

} // namespace

SceneObject& AddCrossMarker(SceneObject& parent) {
    const auto paint = std::make_shared<Material>("Unlit", BlendMode::Transparent);
    paint->SetColor(Theme::Accent.WithAlpha(MarkerOpacity));
    paint->renderQueue = RenderQueue::GroundDecals;

    SceneObject& marker = parent.AddChild("Cross marker");
    marker.Add<MeshRenderer>(std::make_shared<Mesh>(CrossMarkerMesh), paint);
    marker.SetActive(false);
    return marker;
}

void RegisterInputPointer() {
    RegisterTemplate(std::string(InputPointer::ResourcePath), BuildInputPointer);
}

} // namespace Velmora::Content
