#pragma once

#include "Platform/Core/DataNode.h"

namespace Velmora::MatchEngine::Tactics {

/// How a side bends its formation in one situation.
struct BehaviourPreset {
    int HowManyPlayersWillChaseTheBall(float ballProgress) const {
        return RoundToInt(howManyPlayersWillChaseTheBall.Evaluate(ballProgress));
    }

    /// Overrides the fields that the node names.
    void Read(const DataNode& node);

    float DefenceAttackSlider = 0; ///< 0 is the deepest line, 0.5 neutral and 1 the highest.
    AnimationCurve DefenceAttackSliderAddByBallProgress;
    float HorizontalSuppress = 0.5F;                   ///< Pull toward the long axis; below 0 it widens.
    float VerticalSuppress = 0.5F;                     ///< Pull toward the halfway line.
    float StayCloseToBallVertically = 0.2F;            ///< Pull toward the ball, along the pitch only.
    AnimationCurve PlayCloseToBallByBallProgressCurve; ///< Pull toward the ball, both ways.
    AnimationCurve howManyPlayersWillChaseTheBall;     ///< By ball progress.
    /// Pull toward the marking point, by how far the marked player is from this side's goal line (0..1).
    AnimationCurve MarkOpponentByBallProgress;
    float HorizontalSupressWhenGoingForward = 1;
    AnimationCurve HorizontalSupressGoingForwardCurve; ///< Narrowing, by the share of the length covered.
    float HorizontalSupressWhenGoingDefense = 1;
    AnimationCurve HorizontalSupressGoingDefenseCurve; ///< Narrowing, by the share of the length still to go.
};

} // namespace Velmora::MatchEngine::Tactics

namespace Velmora::MatchEngine {
using Tactics::BehaviourPreset;
}
