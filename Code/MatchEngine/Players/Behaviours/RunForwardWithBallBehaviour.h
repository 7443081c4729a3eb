#pragma once

#include "Code/MatchEngine/Players/Behaviours/BaseBehaviour.h"
#include "Code/MatchEngine/Players/PlayerController/MovementType.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Carries the ball along a curve toward the goal for as long as no marker can catch him.
class RunForwardWithBallBehaviour : public BaseBehaviour {
public:
    /// Picks one of `EngineSettings::RunningForwardCurves`.
    enum class ForwardCurve { EarlyToGoal, Wingman, MostlyStraight };
    /// How much room he wants before he runs.
    enum class BewareMod { SuperCareful, Careful, Normal, Risky };

    RunForwardWithBallBehaviour(float minBallProgress, ForwardCurve forwardCurve, BewareMod bewareMod,
                                bool ignoreChasing, float minBallHeight, float maxBallProgress,
                                MovementType movementType);
    RunForwardWithBallBehaviour(float maxBallProgress, BewareMod bewareMod, ForwardCurve curve, float minBallProgress)
        : RunForwardWithBallBehaviour(minBallProgress, curve, bewareMod, false, 0, maxBallProgress,
                                      MovementType::BestHeCanDo) {}

    bool Behave(bool isAlreadyActive) override;

private:
    bool CanBeCaught() const;
    Vector3 RunTarget() const;

    float bewareVelocityMod;
    ForwardCurve curve;
    float maxBallProgress;
    bool ignoreChasing;
    float minBallProgress;
    float minBallHeight;
    MovementType movementType;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
