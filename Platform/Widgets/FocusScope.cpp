/*
 * Decides which scope has the input and which of its controls takes the focus. Foremost compares
 * the scopes by draw order, Entry chooses where the focus starts, and Neighbour ranks controls by
 * the distance between their screen bounds. Entry, Neighbour and Remember accept a control only if
 * Offers does: it must be navigable, interactable and within the scope.
 */
#include "Platform/Widgets/FocusScope.h"

#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/CanvasGroup.h"
#include "Platform/Widgets/ScrollRect.h"

namespace Velmora {
namespace {

/// A control out of line counts as this many times further away than one straight ahead.
constexpr float SidestepCost = 3;
/// Among those in line, the best centred wins.
constexpr float OffCenterCost = 0.05F;

struct Route {
    float cost = Infinity;
    bool inLine = false;
};

// The direction must lie along one axis. Going right between controls of 100 x 40, an offset of
// (150, 10) leaves gaps of (50, -30) and costs 50 + 0.5 = 50.5, in line. An offset of (150, 60)
// leaves (50, 20) and costs 50 + 60 + 3 = 113, out of line.
Route RouteBetween(Rect from, Rect to, Vector2 direction) {
    const int along = direction.x != 0 ? 0 : 1;
    const int across = 1 - along;
    const Vector2 offset = to.Center() - from.Center();
    const Vector2 gap = glm::abs(offset) - (from.Size() + to.Size()) / 2.0F;
    // A target that is not clearly ahead keeps the infinite cost. This also rules out the starting
    // control itself, whose offset is zero.
    if (Dot(offset, direction) <= std::max(from.Size()[along], to.Size()[along]) / 2)
        return {};
    return {std::max(gap[along], 0.0F) + SidestepCost * std::max(gap[across], 0.0F) +
                OffCenterCost * std::abs(offset[across]),
            gap[across] < 0};
}

} // namespace

FocusScope* FocusScope::Foremost() {
    FocusScope* foremost = nullptr;
    for (FocusScope* scope : AllEnabled())
        if (scope->IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(scope->Object()))
            if (!foremost || Canvas::LiesBehind(foremost->Object(), scope->Object()))
                foremost = scope;
    return foremost;
}

bool FocusScope::Holds(const SceneObject& object) const {
    return &object == &Object() || (object.Parent() && Holds(*object.Parent()));
}

Selectable* FocusScope::Entry() const {
    // A different count means that the scope was deactivated since, so the remembered control is
    // passed over.
    if (rememberedAtDeactivation == Object().DeactivationCount() && Offers(lastSelected))
        return lastSelected;
    if (Offers(firstSelected))
        return firstSelected;
    for (Selectable* control : Object().GetAllInChildren<Selectable>())
        if (Offers(control))
            return control;
    return nullptr;
}

// A list is walked to its end before it is left, and is entered only where it is in view.
Selectable* FocusScope::Neighbour(const Selectable& from, Vector2 direction) const {
    const Rect start = PlacementOf(from.Object()).ScreenBounds();
    const auto* ownList = from.Object().GetInParents<ScrollRect>();
    Selectable* best = nullptr;
    // Lower is better, and false sorts before true: a control in line within the same list beats
    // all others, whatever its cost. Infinite costs cannot beat this start value, so the result is
    // null when nothing lies ahead.
    std::pair bestRank{true, Infinity};
    for (Selectable* control : Object().GetAllInChildren<Selectable>()) {
        const Rect bounds = PlacementOf(control->Object()).ScreenBounds();
        const auto* list = control->Object().GetInParents<ScrollRect>();
        // Rows of the starting control's own list stay eligible when out of view, because Navigate
        // scrolls to the chosen control.
        if (list && list != ownList && !PlacementOf(list->Object()).Contains(bounds.Center()))
            continue;
        const Route route = RouteBetween(start, bounds, direction);
        const std::pair rank{!(list && list == ownList && route.inLine), route.cost};
        if (rank < bestRank && Offers(control)) {
            best = control;
            bestRank = rank;
        }
    }
    return best;
}

void FocusScope::Remember(Selectable& control) {
    // A control that this scope does not offer leaves the earlier memory as it was.
    if (!Offers(&control))
        return;
    lastSelected = control;
    rememberedAtDeactivation = Object().DeactivationCount();
}

bool FocusScope::Offers(const Selectable* control) const {
    return control && control->navigable && Holds(control->Object()) && control->IsInteractable();
}

} // namespace Velmora
