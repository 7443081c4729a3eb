#pragma once

#include "Platform/Core/Time.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora::Utilities {

/// Spins its object on scaled time.
class Rotate : public Component {
public:
    float speed = 0; ///< Degrees a second.
    Vector3 axis;    ///< In the object's own frame.

private:
    void OnFrame() override {
        Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * AngleAxis(speed * Time::Delta(), axis)));
    }
};

} // namespace Velmora::Utilities

namespace Velmora {
using Utilities::Rotate;
} // namespace Velmora
