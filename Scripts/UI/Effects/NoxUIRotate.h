#pragma once

#include "Platform/Core/Time.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora {

class NoxUIRotate : public Component {
public:
    Vector3 axis; ///< Degrees a second, added to the local Euler angles.

private:
    void OnFrame() override {
        Object().SetLocalRotation(Euler(EulerAngles(Object().LocalRotation()) + axis * Time::Delta()));
    }
};

} // namespace Velmora
