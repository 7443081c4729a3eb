/*
 * Works out how canvas units map to screen pixels, and tells which of two widgets is drawn first
 * by comparing their paths down from a canvas.
 */
#include "Platform/Widgets/Canvas.h"

#include "Platform/Core/FixedVector.h"
#include "Platform/Core/Screen.h"

namespace Velmora {
namespace {

template <class Range, class Item>
std::ptrdiff_t IndexIn(const Range& range, const Item* item) {
    return std::find(range.begin(), range.end(), item) - range.begin();
}

/// The canvas's place in the draw order, then the sibling index at each step down to the object.
std::vector<std::ptrdiff_t> DrawPath(const SceneObject& object) {
    // The climb ends at the nearest canvas, so a canvas inside another ranks by its own place in
    // the draw order. One that is not enabled is not found and gets the index past the last.
    if (const auto* canvas = object.Get<Canvas>())
        return {IndexIn(Canvas::InDrawOrder(), canvas)};
    // Sorts before every canvas index, which puts objects without a canvas behind all others.
    if (!object.Parent())
        return {-1};
    std::vector<std::ptrdiff_t> path = DrawPath(*object.Parent());
    path.push_back(IndexIn(object.Parent()->Children(), &object));
    return path;
}

} // namespace

float Canvas::ScaleFactor() const {
    const auto* scaler = Object().Get<CanvasScaler>();
    if (!scaler)
        return 1;
    // A 2560 x 1080 screen with a 1920 x 1080 reference gives 1.33 and 1; the smaller one leaves a
    // canvas of 2560 x 1080 units.
    const Vector2 ratio = PixelSize() / scaler->referenceResolution;
    return std::min(ratio.x, ratio.y);
}

Vector2 Canvas::PixelSize() const {
    return Screen::Size();
}

Placement Canvas::Place() const {
    const float scale = ScaleFactor();
    const Vector2 half = PixelSize() / 2.0F;
    return {.rect = {-half / scale, half / scale}, .origin = half, .right = {scale, 0}, .up = {0, scale}};
}

std::vector<Canvas*> Canvas::InDrawOrder() {
    std::vector<Canvas*> canvases(AllEnabled().begin(), AllEnabled().end());
    SortBy(canvases, &Canvas::sortingOrder);
    return canvases;
}

bool Canvas::LiesBehind(const SceneObject& first, const SceneObject& second) {
    // Vectors compare element by element and a prefix is less, so a parent lies behind its
    // children: {0, 2} < {0, 2, 1} < {0, 3}.
    return DrawPath(first) < DrawPath(second);
}

} // namespace Velmora
