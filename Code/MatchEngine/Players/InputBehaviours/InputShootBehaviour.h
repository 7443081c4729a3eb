#pragma once

#include "Code/MatchEngine/Players/Behaviours/ShotAim.h"
#include "Code/MatchEngine/Players/InputBehaviours/InputBehaviour.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Picks a point in the goal, turns to it and shoots. The stick plays no part.
class InputShootBehaviour final : public InputBehaviours::InputBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;
    void SetIsTriggered(bool value) override;

private:
    void TurnAndShoot();

    ShotAim aim;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
