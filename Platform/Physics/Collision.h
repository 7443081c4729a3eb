#pragma once

#include "Platform/Physics/Collider.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora {

/// What a body touched during one physics step.
struct Collision {
    Collider& collider; ///< The other side.
    Vector3 impulse;    ///< What the body received over the step, in kg m/s.

    /// The other side's object, which carries its layer and tag.
    SceneObject& Object() const { return collider.Object(); }
};

} // namespace Velmora
