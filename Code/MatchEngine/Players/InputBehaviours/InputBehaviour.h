#pragma once

#include "Code/MatchEngine/Players/Behaviours/BaseBehaviour.h"
#include "Code/MatchEngine/Players/InputBehaviours/IInputBehaviour.h"

namespace Velmora::MatchEngine::Players::InputBehaviours {

/// What the behaviours behind the user's buttons share: the press and the stick.
class InputBehaviour : public BaseBehaviour, public IInputBehaviour {
public:
    bool IsTriggered() const { return isTriggered; }
    void SetIsTriggered(bool value) override { isTriggered = value; }
    Vector3 InputDirection() const { return inputDirection; }
    void SetInputDirection(Vector3 direction) override { inputDirection = direction; }

private:
    bool isTriggered = false;
    Vector3 inputDirection;
};

} // namespace Velmora::MatchEngine::Players::InputBehaviours
