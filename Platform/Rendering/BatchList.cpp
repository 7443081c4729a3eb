/*
 * Gathers triangles in one vertex array and cuts it into batches where the style changes; just the
 * last batch can grow, which keeps the painting order.
 */
#include "Platform/Rendering/BatchList.h"

#include <array>

#include "Platform/Core/ResetHook.h"

namespace Velmora {
namespace {

const ResetHook reset{[] { OverlayPainters().Clear(); }};

} // namespace

Signal<BatchList&>& OverlayPainters() {
    static Signal<BatchList&> painters;
    return painters;
}

void BatchList::AddTriangles(const BatchStyle& style, std::span<const Vertex2D> corners) {
    // A batch starts where the vertices end now, so it must be opened before they are appended.
    if (batches.empty() || batches.back().style != style)
        batches.push_back({style, vertices.size()});
    batches.back().vertexCount += corners.size();
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void BatchList::AddQuad(const BatchStyle& style, const Vertex2D& a, const Vertex2D& b, const Vertex2D& c,
                        const Vertex2D& d) {
    AddTriangles(style, std::array{a, b, c, a, c, d});
}

void BatchList::Clear() {
    vertices.clear();
    batches.clear();
}

} // namespace Velmora
