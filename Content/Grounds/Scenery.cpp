/*
 * Small helpers that turn modelling functions into scene objects, set up materials and textures,
 * and add simple rectangles. AddScenery ties them together: it wraps the modeller in a mesh and
 * hangs a renderer for it under the parent.
 */
#include "Content/Grounds/Scenery.h"

#include "Platform/Core/Resources.h"
#include "Platform/Widgets/SvgRasterizer.h"

namespace Velmora::Content {

MeshPtr Model(Modeller model) {
    // The modeller can run long after the caller has returned, so it should hold its data by
    // value; a captured reference to a local would dangle.
    return std::make_shared<Mesh>([model = std::move(model)] {
        MeshBuilder mesh;
        model(mesh);
        return mesh.Build();
    });
}

MeshRenderer& AddScenery(SceneObject& parent, std::string name, MaterialPtr material, Modeller model) {
    return parent.AddChild(std::move(name)).Add<MeshRenderer>(Model(std::move(model)), std::move(material));
}

MaterialPtr Solid(std::string shader, TexturePtr texture) {
    auto material = std::make_shared<Material>(std::move(shader));
    material->SetMainTexture(std::move(texture));
    return material;
}

MaterialPtr SeeThrough(std::string shader, int renderQueue, TexturePtr texture) {
    MaterialPtr material = Solid(std::move(shader), std::move(texture));
    material->blend = BlendMode::Transparent;
    material->renderQueue = renderQueue;
    material->doubleSided = true;
    return material;
}

TexturePtr GroundArt(const std::string& name, int width, int height) {
    return SvgTexture([name] { return Resources::ReadText("Art/Grounds/" + name + ".svg"); }, width, height, Tiled);
}

UvRect Strip(int index, int count) {
    // Stays clear of the neighbours, which bleed in at a distance.
    constexpr float Inset = 0.04F;
    // Indices beyond the count start again from the top. Strip(1, 4) covers v from 0.26 to 0.49, a
    // little inside its quarter.
    const auto top = static_cast<float>(index % count);
    const float height = 1.0F / static_cast<float>(count);
    return {{0, (top + Inset) * height}, {1, (top + 1 - Inset) * height}};
}

void AddUpright(MeshBuilder& mesh, Vector3 left, Vector3 right, float height, UvRect uv) {
    mesh.AddQuad(left + Axis::Up * height, right + Axis::Up * height, right, left, uv);
}

void AddLying(MeshBuilder& mesh, Vector3 centre, Vector2 size) {
    const auto corner = [&](float x, float z) { return centre + Vector3(x * size.x, 0, z * size.y) / 2.0F; };
    // Far left, far right, near right, near left: the same order round the face as in AddUpright,
    // which makes this one face up.
    mesh.AddQuad(corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1));
}

} // namespace Velmora::Content
