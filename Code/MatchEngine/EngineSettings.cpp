/*
 * Turns the main tuning table into two decisions and fills that table from a data node. The
 * long-ball share and the shooting roll both read fields that Read sets, so Read has to run before
 * either gives a meaningful answer. Neither method changes the settings, but the shooting roll
 * draws a random number, so equal arguments can give different answers.
 */
#include "Code/MatchEngine/EngineSettings.h"

#include "Platform/Core/Random.h"

namespace Velmora::MatchEngine {

// Gives the distance's place between the two activation distances. With the defaults, 18 m is 3 m
// into a range of 10 and gives 0.3.
float EngineSettings::LongBallSkillPercentageAtDistance(float distance) const {
    return InverseLerp(LongBallSkillActivationDistanceMin, LongBallSkillActivationDistanceMax, distance);
}

// Builds a percentage from distance, angle and the caller's modifier, then draws against it. Each
// call draws afresh, so asking more often makes a shot likelier: at 15 percent a call, two calls
// give about 28 percent.
bool EngineSettings::ShootRoll(float angle, float distance, float toleranceMod) const {
    // The angle is scaled by distance before the divisor is looked up. At 40 degrees with a
    // distance factor of 0.5, the curve is read at 20.
    const float divider =
        AI_ShootToleranceDividerAngleCurveMod.Evaluate(angle * AI_DistanceToAngleCurveMod.Evaluate(distance));
    // With a distance factor of 1.2, a tolerance of 25, a modifier of 1 and a divisor of 2, the
    // chance is 15 percent. A divisor below 1 raises the chance instead of lowering it.
    const float percent =
        AI_ShootToleranceDistanceCurveMod.Evaluate(distance) * AI_ShootTolerance * toleranceMod / divider;
    // The percentage needs no clamping: at 0 or less no draw lies below it, and above 100 every
    // draw does.
    return Random::Range(0.0F, 100.0F) < percent;
}

// Curves and lists have no initializer and are read with Require; numbers and the flag have one
// and use Override. A new field needs its own line here to be tunable from the data.
void EngineSettings::Read(const DataNode& data) {
    // The difficulty shares its scale with the skill. At difficulty 40 the draw runs from 20 to
    // 40, so a skill of 30 succeeds about half the time and a skill above 40 always does.
    data.Require("BallControlDifficultyCurveByImpactPulseCurve", BallControlDifficultyCurveByImpactPulseCurve);
    data.Require("BallControlHeightMultiplierCurve", BallControlHeightMultiplierCurve);
    data.Override("BallControlMaxBallImpulse", BallControlMaxBallImpulse);
    data.Require("passHeightDistanceCurve", passHeightDistanceCurve);
    data.Require("crossHeightDistanceCurve", crossHeightDistanceCurve);
    data.Require("ShootHeightByBallHeightCurve", ShootHeightByBallHeightCurve);
    data.Require("CrossTargetAdditionNormalByDistance", CrossTargetAdditionNormalByDistance);
    data.Require("CrossingBehindDistanceByFieldProgress", CrossingBehindDistanceByFieldProgress);
    data.Override("PositioningMistakeModifier", PositioningMistakeModifier);
    data.Override("PositioningMistakeUpdateInPerSeconds", PositioningMistakeUpdateInPerSeconds);
    data.Override("LongBallSkillActivationDistanceMin", LongBallSkillActivationDistanceMin);
    data.Override("LongBallSkillActivationDistanceMax", LongBallSkillActivationDistanceMax);
    data.Override("StrengthModifier", StrengthModifier);
    data.Override("AccerelationModifier", AccerelationModifier);
    data.Override("TopSpeedModifier", TopSpeedModifier);
    data.Override("AgilityModifier", AgilityModifier);
    data.Override("ShootingModifier", ShootingModifier);
    data.Override("PassingModifier", PassingModifier);
    data.Override("DribbleModifier", DribbleModifier);
    data.Override("AI_ShootTolerance", AI_ShootTolerance);
    data.Require("AI_ShootToleranceDistanceCurveMod", AI_ShootToleranceDistanceCurveMod);
    data.Require("AI_ShootToleranceDividerAngleCurveMod", AI_ShootToleranceDividerAngleCurveMod);
    data.Require("AI_DistanceToAngleCurveMod", AI_DistanceToAngleCurveMod);
    data.Override("Ball_MinHitVelocity", Ball_MinHitVelocity);
    data.Override("Tackling_Difficulty", Tackling_Difficulty);
    data.Override("Angle_Power", Angle_Power);
    data.Override("Angle_Multi", Angle_Multi);
    data.Override("Angle_Distance_Power", Angle_Distance_Power);
    data.Require("Angle_PlayerProgress", Angle_PlayerProgress);
    data.Require("PassingAngleCurve", PassingAngleCurve);
    data.Override("PassingPlayerVelocityModifier", PassingPlayerVelocityModifier);
    data.Override("PassingDistancePlayerVelocityModifier", PassingDistancePlayerVelocityModifier);
    data.Override("PassingBackwardMaxDistance", PassingBackwardMaxDistance);
    data.Override("PassingOptionPriorityPower", PassingOptionPriorityPower);
    data.Override("PassingOptionDistanceToPriority", PassingOptionDistanceToPriority);
    data.Override("PassingCrossPriority", PassingCrossPriority);
    data.Override("MinimumPassDistance", MinimumPassDistance);
    data.Override("PassingFieldBoundCheck", PassingFieldBoundCheck);
    data.Override("PassingMiddlePriority", PassingMiddlePriority);
    data.Override("XPowerPow", XPowerPow);
    // The limit on these options counts enabled entries, so the list itself may be longer as long
    // as the data keeps the rest disabled.
    data.Require("ThroughtPassOptions", ThroughtPassOptions);
    data.Require("PassPowerDistanceCurve", PassPowerDistanceCurve);
    data.Require("PassPowerReceiverSpeedCurve", PassPowerReceiverSpeedCurve);
    data.Override("PassPowerCrossMod", PassPowerCrossMod);
    data.Require("PassPowerByPassAngleCurve", PassPowerByPassAngleCurve);
    data.Require("PassPowerByAngledPassDistanceCurve", PassPowerByAngledPassDistanceCurve);
    data.Require("CanSeeSecureAngleModifierByBallProgressCurve", CanSeeSecureAngleModifierByBallProgressCurve);
    data.Override("CanSeeSecureAngleBetweenPasserAndThread", CanSeeSecureAngleBetweenPasserAndThread);
    data.Override("CanSeePredictPositionVelocityMod", CanSeePredictPositionVelocityMod);
    data.Require("CanSeeThreadDistanceAdditionByBallProgress", CanSeeThreadDistanceAdditionByBallProgress);
    data.Require("CanSeeAngleModByDistanceCurve", CanSeeAngleModByDistanceCurve);
    data.Require("PassingCrossBlockApproveDistanceToTargetByDistance",
                 PassingCrossBlockApproveDistanceToTargetByDistance);
    data.Require("PassingCrossBlockApproveDistanceToPasserByDistance",
                 PassingCrossBlockApproveDistanceToPasserByDistance);
    data.Override("CurvedBallHitPositionVectorModifier", CurvedBallHitPositionVectorModifier);
    data.Override("CurvedBallHitDirectionLerper", CurvedBallHitDirectionLerper);
    // The flag is off by default, yet both error curves below are read whatever its value, so the
    // data must supply them even when the error is disabled.
    data.Override("IsDirectionErrorEnabled", IsDirectionErrorEnabled);
    data.Require("DirectionErrorModByVelocityCurve", DirectionErrorModByVelocityCurve);
    data.Require("DirectionErrorSkillModCurve", DirectionErrorSkillModCurve);
    data.Override("ShootingForwardAxisMultiplier", ShootingForwardAxisMultiplier);
    data.Override("ShootingUpAxisDistanceMultiplier", ShootingUpAxisDistanceMultiplier);
    data.Require("ShootPowerByDistanceCurve", ShootPowerByDistanceCurve);
    data.Require("ShootPowerBySkillCurve", ShootPowerBySkillCurve);
    data.Override("ShootingBlockAngle", ShootingBlockAngle);
    data.Require("ShootErrorRemoveByDistance", ShootErrorRemoveByDistance);
    data.Override("MinimumDistanceToTeammates", MinimumDistanceToTeammates);
    // The curves carry no names, so their position in the list tells them apart. Reordering them
    // in the data swaps the running styles.
    data.Require("RunningForwardCurves", RunningForwardCurves);
    data.Override("RunForwardLerpSpeed", RunForwardLerpSpeed);
    data.Require("RunForwardLerpCurve", RunForwardLerpCurve);
    data.Override("RunForwardAngleLerpMod", RunForwardAngleLerpMod);
    data.Require("AvoidanceCurve", AvoidanceCurve);
    data.Require("BallChasingChaserToBallDistanceAdditionCurve", BallChasingChaserToBallDistanceAdditionCurve);
    data.Override("BallMagnetRadius", BallMagnetRadius);
    data.Override("BallMagnetPower", BallMagnetPower);
    data.Override("AgileToDirectionWhenHoldingBallModifier", AgileToDirectionWhenHoldingBallModifier);
    // The two hardnesses multiply, so a 0 from either curve leaves the full agility whatever the
    // other says. Values of 2 and 0.5 make a product of 1 and halve the turning rate.
    data.Require("AgileToDirectionAngleDifferencyHardness", AgileToDirectionAngleDifferencyHardness);
    data.Require("AgileToDirectionMoveSpeedHardness", AgileToDirectionMoveSpeedHardness);
    data.Require("BestOptionToTargetMaxDistanceByBallProgressCurve", BestOptionToTargetMaxDistanceByBallProgressCurve);
    // The sign belongs to the value: this addition defaults to -10 and the next to 15, so data
    // must write the minus itself.
    data.Override("BestOptionToTargetGKAddition", BestOptionToTargetGKAddition);
    data.Override("BallChasingDistanceGKAddition", BallChasingDistanceGKAddition);
    // As with the running curves, order in the list is the only label.
    data.Require("JoinTheAttackCurves", JoinTheAttackCurves);
}

} // namespace Velmora::MatchEngine
