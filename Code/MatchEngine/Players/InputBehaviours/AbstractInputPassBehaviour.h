#pragma once

#include "Code/MatchEngine/Players/InputBehaviours/InputBehaviour.h"
#include "Code/MatchEngine/Players/PassTarget.h"

namespace Velmora::MatchEngine::Players::InputBehaviours {

/// Finds the team-mate whom the stick points at, turns to him and plays the ball. It also takes the user's corners.
class AbstractInputPassBehaviour : public InputBehaviour {
public:
    static constexpr Vector2 CORNER_cornerBox{8, 16}; ///< Half extents, in x and z, of the box that a corner aims into.
    static constexpr float CORNER_TO_PENALTY_BOX = 9.15F;   ///< Metres from the goal to the middle of that box.
    static constexpr float CORNER_TO_TARGET = 0.8F;         ///< How far the aim moves on to the nearest team-mate.
    static constexpr float CORNER_DIRECTION_MULTIPLIER = 7; ///< Metres aimed beyond him.
    static constexpr float START_ANGLE = 5;                 ///< Half-angle of the first search cone.
    static constexpr float INCLUDE_ANGLE = 5;               ///< By which it widens.

    bool Behave(bool isAlreadyActive) override;
    void SetIsTriggered(bool value) override;

protected:
    virtual PassType passType() const = 0;

private:
    void TakeCorner();
    PassTarget SearchAlongStick() const;
    PlayerBase* TeammateWithin(float halfAngle) const;
    PassTarget BestPassTo(PlayerBase& receiver) const;
    void TurnAndKick();

    PassTarget passTarget;
};

} // namespace Velmora::MatchEngine::Players::InputBehaviours
