/*
 * Walks the canvases from back to front and each object tree from parent to children, handing
 * every visible graphic to the visitor. A context carries placement, clip, alpha and raycast
 * blocking downwards; each child gets its own copy, so siblings do not affect one another.
 */
#include "Platform/Widgets/VisibleGraphics.h"

#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/CanvasGroup.h"
#include "Platform/Widgets/RectMask.h"

namespace Velmora {
namespace {

using Visitor = std::function<void(Graphic&, const PaintContext&)>;

Rect Intersection(Rect a, Rect b) {
    const Vector2 min = glm::max(a.min, b.min);
    // Rectangles that do not meet give a size of zero, never a negative one: 0 to 10 and 20 to 30
    // become 20 to 20.
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

bool IsMaskedOut(const PaintContext& context) {
    if (!context.clip)
        return false;
    const Vector2 shown = Intersection(*context.clip, context.placement.ScreenBounds()).Size();
    return shown.x == 0 || shown.y == 0;
}

// The context must already hold the object's own placement, because a mask clips to those bounds.
void Inherit(PaintContext& context, const SceneObject& object) {
    if (const auto* group = object.Get<CanvasGroup>()) {
        context.alpha *= Clamp01(group->alpha);
        context.blocksRaycasts &= group->blocksRaycasts;
    }
    if (object.Get<RectMask>()) {
        const Rect bounds = context.placement.ScreenBounds();
        context.clip = Intersection(bounds, context.clip.value_or(bounds));
    }
}

void VisitTree(const SceneObject& object, const PaintContext& context, const Visitor& visit) {
    // Alpha is multiplied on the way down, so nothing below a zero can show.
    if (context.alpha == 0)
        return;
    // A masked-out graphic is skipped alone; its children may still reach into the clip.
    if (auto* graphic = object.Get<Graphic>(); graphic && graphic->IsEnabled() && !IsMaskedOut(context))
        visit(*graphic, context);

    for (const SceneObject* child : object.Children()) {
        // A child with its own canvas is left to the loop over canvases.
        if (!child->IsActive() || child->Get<Canvas>())
            continue;
        PaintContext inner = context;
        if (const auto* rect = child->Get<RectTransform>())
            inner.placement = rect->PlaceIn(context.placement);
        Inherit(inner, *child);
        VisitTree(*child, inner, visit);
    }
}

PaintContext RootContext(const Canvas& canvas) {
    PaintContext context{.placement = canvas.Place(), .pixelsPerUnit = canvas.ScaleFactor()};
    // Goes on above the canvas, so groups on its ancestors also fade a nested canvas.
    for (const SceneObject* object = &canvas.Object(); object; object = object->Parent())
        Inherit(context, *object);
    return context;
}

bool HidesAllBehind(const Canvas* canvas) {
    return canvas->opaque && CanvasGroup::AlphaOf(canvas->Object()) == 1;
}

} // namespace

void VisitVisibleGraphics(const Visitor& visit) {
    const std::vector<Canvas*> canvases = Canvas::InDrawOrder();
    const auto cover = std::find_if(canvases.rbegin(), canvases.rend(), HidesAllBehind);
    // The base of a reverse iterator lies one past its element, so prev steps back onto the cover.
    // With A, opaque B and C, drawing starts at B and A is skipped.
    const auto first = cover == canvases.rend() ? canvases.begin() : std::prev(cover.base());
    for (const Canvas* canvas : std::span(first, canvases.end()))
        VisitTree(canvas->Object(), RootContext(*canvas), visit);
}

} // namespace Velmora
