#pragma once

#include "Code/Utilities/SceneObjectSingleton.h"
#include "Platform/Rendering/Camera.h"

namespace Velmora::Graphics::Cameras {

/// Makes the camera on its object reachable from anywhere. T is the subclass.
template <class T>
class AbstractCamera : public SceneObjectSingleton<T> {
public:
    Ref<Velmora::Camera> Camera;

private:
    void OnCreate() override { Camera = this->Object().template Get<Velmora::Camera>(); }
};

} // namespace Velmora::Graphics::Cameras
