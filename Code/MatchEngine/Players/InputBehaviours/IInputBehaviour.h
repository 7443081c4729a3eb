#pragma once

#include "Platform/Core/Maths.h"

namespace Velmora::MatchEngine::Players::InputBehaviours {

/// A behaviour that carries out a request of the user.
class IInputBehaviour {
public:
    virtual ~IInputBehaviour() = default;

    virtual void SetIsTriggered(bool isTriggered) = 0;
    virtual void SetInputDirection(Vector3 direction) = 0;
};

} // namespace Velmora::MatchEngine::Players::InputBehaviours
