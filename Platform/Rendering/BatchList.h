#pragma once

#include <optional>
#include <span>

#include "Platform/Core/Signal.h"
#include "Platform/Rendering/Material.h"

namespace Velmora {

struct Vertex2D {
    /// Screen pixels, from the bottom left corner with y up.
    Vector2 position;
    /// (0, 0) is the texture's top left corner.
    Vector2 uv;
    /// Tints the texture; not multiplied by alpha.
    Color color;
};

struct BatchStyle {
    /// Stands in for the material's main texture. With neither, the vertex colours show plain.
    TexturePtr texture;
    /// None for the shader "Interface". Any other shader starts with `#include "InterfaceCommon.glsl"`.
    MaterialPtr material;
    /// In screen pixels.
    std::optional<Rect> clip;

    bool operator==(const BatchStyle&) const = default;
};

/// Flat triangles to blend over the finished 3D picture, in order. Neighbours of one style share a draw call.
class BatchList {
public:
    struct Batch {
        BatchStyle style;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
    };

    /// Three corners a triangle, in either winding.
    void AddTriangles(const BatchStyle& style, std::span<const Vertex2D> corners);
    /// Corners in order round the edge.
    void AddQuad(const BatchStyle& style, const Vertex2D& a, const Vertex2D& b, const Vertex2D& c, const Vertex2D& d);
    void Clear();

    std::span<const Vertex2D> Vertices() const { return vertices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    std::vector<Vertex2D> vertices;
    std::vector<Batch> batches;
};

/// Invoked for every frame that is drawn, after the cameras, to fill the list that goes on top.
Signal<BatchList&>& OverlayPainters();

} // namespace Velmora
