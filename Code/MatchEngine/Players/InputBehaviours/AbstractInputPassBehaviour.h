#pragma once

#include "Code/MatchEngine/Players/InputBehaviours/InputBehaviour.h"
#include "Code/MatchEngine/Players/PassTarget.h"

namespace Velmora::MatchEngine::Players::InputBehaviours {

/// Finds the team-mate whom the stick points at, turns to him and plays the ball. It also takes the user's corners.
class AbstractInputPassBehaviour : public InputBehaviour {
public:
    static constexpr float START_ANGLE = 5;   ///< Half-angle of the first search cone.
    static constexpr float INCLUDE_ANGLE = 5; ///< By which it widens.

    bool Behave(bool isAlreadyActive) override;
    void SetIsTriggered(bool value) override;

protected:
    virtual PassType passType() const = 0;

private:
    PassTarget SearchAlongStick() const;
    PlayerBase* TeammateWithin(float halfAngle) const;
    PassTarget BestPassTo(PlayerBase& receiver) const;

    PassTarget passTarget;
};

} // namespace Velmora::MatchEngine::Players::InputBehaviours
