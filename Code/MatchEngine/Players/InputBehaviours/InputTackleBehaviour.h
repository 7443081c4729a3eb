#pragma once

#include "Code/MatchEngine/Players/InputBehaviours/InputBehaviour.h"
#include "Code/MatchEngine/Players/PlayerController/MovementType.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Hunts the ball for as long as the button is held, and slides in when its holder comes at him.
class InputTackleBehaviour final : public InputBehaviours::InputBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;

    PlayerController::MovementType MovementType = PlayerController::MovementType::Relax;

private:
    bool CanSlideInto(const PlayerBase& holder, Vector3 meetingPoint) const;
    void RunTo(Vector3 target);
};

} // namespace Velmora::MatchEngine::Players::Behaviours
