#pragma once

#include <limits>

#include "Code/Animation/BaseAction.h"

namespace Velmora::Animation {

/// Does nothing for so many real seconds.
class TimerAction : public CopyableAction<TimerAction> {
public:
    explicit TimerAction(float time) : CopyableAction(time > 0 ? 1 / time : std::numeric_limits<float>::infinity()) {}

    bool Update(float deltaTime) override { return Advance(deltaTime); }
    void Finish() override { Progress = 1; }
};

} // namespace Velmora::Animation

namespace Velmora {
using Animation::TimerAction;
} // namespace Velmora
