#pragma once

#include "Code/Utilities/SerializedSingletonScriptable.h"

namespace Velmora::MatchEngine {

/// From a player record's skill to his skill in a match, both on a scale of 0..1.
class PlayerSkillCurves : public SerializedSingletonScriptable<PlayerSkillCurves> {
public:
    AnimationCurve SpeedCurve;
    AnimationCurve PassingCurve;
    AnimationCurve ShootingCurve;
    AnimationCurve DribbleSpeedCurve;
    AnimationCurve AgilityCurve;
    AnimationCurve StrengthCurve;
    AnimationCurve TacklingCurve;
    AnimationCurve PositioningCurve;
    AnimationCurve ReactionCurve;
    AnimationCurve BallControlCurve;
    AnimationCurve JumpingCurve;

    void Read(const DataNode& data);
};

} // namespace Velmora::MatchEngine
