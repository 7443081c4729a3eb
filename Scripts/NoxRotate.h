#pragma once

#include "Platform/Core/Time.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora {

class NoxRotate : public Component {
public:
    Vector3 axis; ///< Degrees a second about the world's axes.

private:
    void OnFrame() override { Object().SetRotation(glm::normalize(Euler(axis * Time::Delta()) * Object().Rotation())); }
};

} // namespace Velmora
