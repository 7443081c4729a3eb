#pragma once

#include "Platform/Core/Time.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora {

class NoxTranslate : public Component {
public:
    Vector3 axis; ///< Metres a second, in the world.

private:
    void OnFrame() override { Object().SetPosition(Object().Position() + axis * Time::Delta()); }
};

} // namespace Velmora
