#pragma once

#include "Code/MatchEngine/Players/Behaviours/AbstractTeammatesShouldBeware.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Pushes up from his slot toward the ball and the offside line once the attack has crossed halfway.
class JoinTheAttackBehaviour final : public AbstractTeammatesShouldBeware {
public:
    /// Picks one of `EngineSettings::JoinTheAttackCurves`.
    enum class ForwardCurve { GoalFocused, KeepX };

    JoinTheAttackBehaviour(ForwardCurve curve, float ballToOffsideLinePercentage, float joinPower)
        : joinPower(joinPower), ballToOffsideLinePercentage(ballToOffsideLinePercentage), curve(curve) {}

    bool Behave(bool isAlreadyActive) override;

    /// A chaser never joins, and a guard who is already well up stays where he is.
    bool CanIJoinAttack();

private:
    Vector3 AttackingPosition() const;

    Vector3 tacticalPosition;
    float joinPower;
    float ballToOffsideLinePercentage;
    ForwardCurve curve;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
