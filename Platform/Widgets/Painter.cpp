#include "Platform/Widgets/Painter.h"

#include "Platform/Widgets/ResizeWatch.h"
#include "Platform/Widgets/VisibleGraphics.h"

namespace Velmora {
namespace {

/// An edge fades out over one pixel, half of it on either side.
constexpr float Feather = 0.5F;

/// For each corner, the step that moves both of its edges one unit inwards.
std::vector<Vector2> InwardMitres(std::span<const Vector2> corners) {
    const auto inward = [](Vector2 from, Vector2 to) { return Normalized(Vector2{from.y - to.y, to.x - from.x}); };
    constexpr float SharpestJoin = 0.25F;
    std::vector<Vector2> mitres;
    for (std::size_t i = 0, count = corners.size(); i < count; ++i) {
        const Vector2 before = inward(corners[(i + count - 1) % count], corners[i]);
        const Vector2 after = inward(corners[i], corners[(i + 1) % count]);
        mitres.push_back((before + after) / std::max(1 + Dot(before, after), SharpestJoin));
    }
    return mitres;
}

} // namespace

glm::ivec2 Painter::PixelsFor(Vector2 size) const {
    return glm::max(glm::ivec2(glm::round(size * pixelsPerUnit)), 1);
}

Rect Painter::Snapped(Rect local) const {
    if (!placement.IsUpright() || placement.right.x != pixelsPerUnit)
        return local;
    const Vector2 min = placement.ToLocal(glm::round(placement.ToScreen(local.min)));
    return {min, min + Vector2(PixelsFor(local.Size())) / pixelsPerUnit};
}

void Painter::Quad(Rect local, Color color, TexturePtr texture, MaterialPtr material, Rect uv) {
    color.a *= alpha;
    const auto corner = [&](Vector2 point, Vector2 at) { return Vertex2D{placement.ToScreen(point), at, color}; };
    batches.AddQuad(Style(std::move(texture), std::move(material)), corner(local.min, {uv.min.x, uv.max.y}),
                    corner({local.max.x, local.min.y}, uv.max), corner(local.max, {uv.max.x, uv.min.y}),
                    corner({local.min.x, local.max.y}, uv.min));
}

void Painter::Polygon(std::span<const Vector2> local, float strokeWidth, const Shader& shade, TexturePtr texture,
                      MaterialPtr material) {
    const BatchStyle style = Style(std::move(texture), std::move(material));
    const std::vector<Vector2> mitres = InwardMitres(local);
    const float unitsPerPixel = 1 / Length(placement.right);

    using Ring = std::vector<Vertex2D>;
    const auto ringAt = [&](float insetPixels, float opacity) {
        Ring ring;
        for (std::size_t i = 0; i < local.size(); ++i) {
            Vertex2D& vertex = ring.emplace_back(shade(local[i] + mitres[i] * (insetPixels * unitsPerPixel)));
            vertex.position = placement.ToScreen(vertex.position);
            vertex.color.a *= alpha * opacity;
        }
        return ring;
    };
    const auto join = [&](const Ring& outer, const Ring& inner) {
        for (std::size_t i = 0, previous = outer.size() - 1; i < outer.size(); previous = i++)
            batches.AddQuad(style, outer[previous], outer[i], inner[i], inner[previous]);
    };

    const Ring solid = ringAt(Feather, 1);
    join(ringAt(-Feather, 0), solid);
    if (strokeWidth > 0) {
        const float width = std::max(std::round(strokeWidth / unitsPerPixel), 1.0F);
        const Ring solidInside = ringAt(width - Feather, 1);
        join(solid, solidInside);
        join(solidInside, ringAt(width + Feather, 0));
        return;
    }
    for (std::size_t i = 2; i < solid.size(); ++i)
        batches.AddTriangles(style, std::array{solid[0], solid[i - 1], solid[i]});
}

BatchStyle Painter::Style(TexturePtr texture, MaterialPtr material) const {
    BatchStyle style{std::move(texture), std::move(material)};
    if (clip)
        style.clip = {glm::round(clip->min), glm::round(clip->max)};
    return style;
}

void PaintCanvases(BatchList& batches) {
    ResizeWatch::Observe();
    VisitVisibleGraphics([&batches](Graphic& graphic, const PaintContext& context) {
        const Vector2 size = context.placement.ScreenBounds().Size();
        if (size.x == 0 || size.y == 0)
            return;
        Painter painter(batches, context);
        graphic.Paint(painter);
    });
}

} // namespace Velmora
