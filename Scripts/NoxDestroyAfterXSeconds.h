#pragma once

#include "Platform/Core/Time.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora {

/// Counts `destroyTime` up to `time`, so the object lives for their difference.
class NoxDestroyAfterXSeconds : public Component {
public:
    float time = 0;
    float destroyTime = 5;

private:
    void OnLateFrame() override {
        destroyTime += Time::Delta();
        if (destroyTime >= time)
            Object().Destroy();
    }
};

} // namespace Velmora
