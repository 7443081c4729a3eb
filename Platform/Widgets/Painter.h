#pragma once

#include "Platform/Rendering/BatchList.h"
#include "Platform/Widgets/RectTransform.h"

namespace Velmora {

/// What a graphic draws with: its place, and the fade and mask that it inherits.
struct PaintContext {
    Placement placement;
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;
    /// The canvas's scale factor. Art is rasterised for it, so that a widget which pulses is not rasterised anew.
    float pixelsPerUnit = 1;
};

class Painter : public PaintContext {
public:
    /// The colour and texture coordinates at a point of the widget's rectangle.
    using Shader = std::function<Vertex2D(Vector2 local)>;

    Painter(BatchList& batches, const PaintContext& context) : PaintContext(context), batches(batches) {}

    /// The whole pixels that a texture needs to be crisp over a size in canvas units.
    glm::ivec2 PixelsFor(Vector2 size) const;
    /// Moves a rectangle onto whole pixels, at the size that PixelsFor gives.
    Rect Snapped(Rect local) const;

    /// `uv.min` belongs to the top left corner.
    void Quad(Rect local, Color color, TexturePtr texture, MaterialPtr material = {}, Rect uv = {{0, 0}, {1, 1}});
    /// A convex, anticlockwise polygon with smooth edges; with a stroke width, only a line along their inside.
    void Polygon(std::span<const Vector2> local, float strokeWidth, const Shader& shade, TexturePtr texture,
                 MaterialPtr material);

private:
    BatchStyle Style(TexturePtr texture, MaterialPtr material) const;

    BatchList& batches;
};

/// Appends every visible widget of every canvas, from the back to the front.
void PaintCanvases(BatchList& batches);

} // namespace Velmora
