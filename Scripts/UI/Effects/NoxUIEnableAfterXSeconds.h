#pragma once

#include "Platform/Core/Time.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora {

/// Shows its first child after `time` seconds, and destroys the whole object `destroyAfer` seconds later.
class NoxUIEnableAfterXSeconds : public Component {
public:
    float time = 0;
    float destroyAfer = 10;

private:
    void OnCreate() override {
        if (!Object().Children().empty())
            child = Object().Children().front();
    }

    void OnLateFrame() override {
        if (!child)
            return;
        timer += Time::Delta();
        if (timer < time)
            return;
        timerDestroy += Time::Delta();
        child->SetActive(true);
        if (timerDestroy >= destroyAfer)
            Object().Destroy();
    }

    float timer = 0;
    float timerDestroy = 0;
    Ref<SceneObject> child;
};

} // namespace Velmora
