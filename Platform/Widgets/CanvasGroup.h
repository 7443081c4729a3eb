#pragma once

#include "Platform/Scene/SceneObject.h"

namespace Velmora {

/// Fades and switches off everything below it. At alpha 0 it is neither drawn nor hit by a pointer.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// The product of the groups on the object and above it.
    static float AlphaOf(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);
};

} // namespace Velmora
