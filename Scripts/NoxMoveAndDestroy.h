#pragma once

#include "Platform/Core/Time.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora {

/// Eases an object to a place, and then removes itself; the object stays.
class NoxMoveAndDestroy : public Component {
public:
    Ref<SceneObject> target;
    Vector3 targetPosition;
    float speed = 5; ///< The share of the remaining way, a second.
    float threshold = 0.01F;

private:
    void OnFrame() override {
        if (!target)
            return;
        target->SetPosition(Lerp(target->Position(), targetPosition, Time::Delta() * speed));
        if (Distance(target->Position(), targetPosition) < threshold) {
            target->SetPosition(targetPosition);
            DestroyComponent();
        }
    }
};

} // namespace Velmora
