/*
 * Combines the groups on an object and its ancestors by recursion: alphas multiply, and one group
 * that is not interactable blocks everything below it.
 */
#include "Platform/Widgets/CanvasGroup.h"

namespace Velmora {

float CanvasGroup::AlphaOf(const SceneObject& object) {
    const auto* group = object.Get<CanvasGroup>();
    // Each alpha is clamped before it is multiplied, so two groups at 2 and 0.5 give 0.5.
    return (group ? Clamp01(group->alpha) : 1) * (object.Parent() ? AlphaOf(*object.Parent()) : 1);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    const auto* group = object.Get<CanvasGroup>();
    return (!group || group->interactable) && (!object.Parent() || AllowsInteraction(*object.Parent()));
}

} // namespace Velmora
