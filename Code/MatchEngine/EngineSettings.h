#pragma once

#include "Code/MatchEngine/ThroughtPassOption.h"
#include "Code/Utilities/SerializedSingletonScriptable.h"

namespace Velmora::MatchEngine {

/// The match engine's main tuning table. A curve's comment reads "input: output".
class EngineSettings : public SerializedSingletonScriptable<EngineSettings> {
public:
    // Controlling a loose ball. It succeeds when a draw from half the difficulty to all of it is below the skill.
    AnimationCurve BallControlDifficultyCurveByImpactPulseCurve; ///< m/s after the bounce: difficulty
    AnimationCurve BallControlHeightMultiplierCurve;             ///< Ball height: factor
    float BallControlMaxBallImpulse = 2;

    // Lifting the ball.
    AnimationCurve passHeightDistanceCurve;               ///< Metres: degrees, never 0
    AnimationCurve crossHeightDistanceCurve;              ///< Metres: degrees
    AnimationCurve ShootHeightByBallHeightCurve;          ///< Ball height: upward m/s taken off a launch
    AnimationCurve CrossTargetAdditionNormalByDistance;   ///< Metres: metres aimed beyond the target
    AnimationCurve CrossingBehindDistanceByFieldProgress; ///< Progress: metres that a long pass may cross the pitch

    float PositioningMistakeModifier = 0.1F;
    float PositioningMistakeUpdateInPerSeconds = 3;
    float LongBallSkillActivationDistanceMin = 15;
    float LongBallSkillActivationDistanceMax = 25; ///< Must exceed the minimum.

    // What a point of skill is worth.
    float StrengthModifier = 1;         ///< kg
    float AccerelationModifier = 0.05F; ///< 1/s
    float TopSpeedModifier = 0.05F;     ///< m/s
    float AgilityModifier = 1;          ///< 1/s
    float ShootingModifier = 1;
    float PassingModifier = 1;
    float DribbleModifier = 1;

    // The computer's will to shoot; see ShootRoll.
    float AI_ShootTolerance = 25;                         ///< Percent.
    AnimationCurve AI_ShootToleranceDistanceCurveMod;     ///< Metres: factor
    AnimationCurve AI_ShootToleranceDividerAngleCurveMod; ///< Degrees: divisor, above 0
    AnimationCurve AI_DistanceToAngleCurveMod;            ///< Metres: factor on the angle

    float Ball_MinHitVelocity = 5; ///< m/s
    float Tackling_Difficulty = 2;

    // How far ahead of a running player another aims to meet him.
    float Angle_Power = 1.25F;
    float Angle_Multi = 0.002F;
    float Angle_Distance_Power = 0.8F;
    AnimationCurve Angle_PlayerProgress; ///< Progress: factor

    // Where a pass may go, and which one is best.
    AnimationCurve PassingAngleCurve;            ///< 0 running at the passer, 1 away from him: factor on the lead
    float PassingPlayerVelocityModifier = 0.25F; ///< Seconds of lead.
    float PassingDistancePlayerVelocityModifier = 0.01F; ///< Seconds of lead a metre.
    float PassingBackwardMaxDistance = 20;
    float PassingOptionPriorityPower = 5;
    float PassingOptionDistanceToPriority = 0.1F;
    float PassingCrossPriority = 10;
    float MinimumPassDistance = 3;
    float PassingFieldBoundCheck = 5; ///< No pass is aimed nearer a line than this.
    float PassingMiddlePriority = 0.2F;
    float XPowerPow = 1;
    std::vector<ThroughtPassOption> ThroughtPassOptions; ///< At most 14 may be enabled.

    // How hard it is struck.
    AnimationCurve PassPowerDistanceCurve;      ///< Metres: factor on the ballistic speed
    AnimationCurve PassPowerReceiverSpeedCurve; ///< Pace, 0..100: factor
    float PassPowerCrossMod = 1.5F;
    AnimationCurve PassPowerByPassAngleCurve;          ///< Degrees between receiver and point: factor
    AnimationCurve PassPowerByAngledPassDistanceCurve; ///< Metres: factor

    // When an opponent blocks it.
    AnimationCurve CanSeeSecureAngleModifierByBallProgressCurve;       ///< Progress: factor
    float CanSeeSecureAngleBetweenPasserAndThread = 20;                ///< Degrees.
    float CanSeePredictPositionVelocityMod = 3;                        ///< Seconds looked ahead.
    AnimationCurve CanSeeThreadDistanceAdditionByBallProgress;         ///< Progress: metres added to his distances
    AnimationCurve CanSeeAngleModByDistanceCurve;                      ///< His metres from the passer: factor
    AnimationCurve PassingCrossBlockApproveDistanceToTargetByDistance; ///< Metres: room needed at the target
    AnimationCurve PassingCrossBlockApproveDistanceToPasserByDistance; ///< Metres: room needed at the passer

    float CurvedBallHitPositionVectorModifier = 0.25F;
    float CurvedBallHitDirectionLerper = 0.25F;

    // Aim error.
    bool IsDirectionErrorEnabled = false;
    AnimationCurve DirectionErrorModByVelocityCurve; ///< 1 for a pass, metres for a shot: degrees
    AnimationCurve DirectionErrorSkillModCurve;      ///< Skill, 0..1: factor

    // Shots.
    float ShootingForwardAxisMultiplier = 2;
    float ShootingUpAxisDistanceMultiplier = 4; ///< Upward m/s a metre.
    AnimationCurve ShootPowerByDistanceCurve;   ///< Metres: m/s before the forward multiplier
    AnimationCurve ShootPowerBySkillCurve;      ///< Skill, 0..1: factor
    float ShootingBlockAngle = 10;
    AnimationCurve ShootErrorRemoveByDistance; ///< Metres: share of the aim error forgiven

    // Running.
    float MinimumDistanceToTeammates = 3.5F;
    /// Progress: bend toward goal. EarlyToGoal, Wingman, MostlyStraight
    std::vector<AnimationCurve> RunningForwardCurves;
    float RunForwardLerpSpeed = 1;
    AnimationCurve RunForwardLerpCurve;
    float RunForwardAngleLerpMod = 20;
    AnimationCurve AvoidanceCurve;                               ///< Nearness, 0..1: push
    AnimationCurve BallChasingChaserToBallDistanceAdditionCurve; ///< Metres: metres added
    float BallMagnetRadius = 2;
    float BallMagnetPower = 1;

    // Turning. The rate is the agility over 1 + the product of the two hardnesses.
    float AgileToDirectionWhenHoldingBallModifier = 2;
    AnimationCurve AgileToDirectionAngleDifferencyHardness; ///< Degrees: hardness
    AnimationCurve AgileToDirectionMoveSpeedHardness;       ///< m/s: hardness

    // Who goes for a player or the ball.
    AnimationCurve BestOptionToTargetMaxDistanceByBallProgressCurve; ///< Progress: metres
    float BestOptionToTargetGKAddition = -10;
    float BallChasingDistanceGKAddition = 15;
    std::vector<AnimationCurve> JoinTheAttackCurves; ///< Progress: pull toward goal. GoalFocused, KeepX

    /// The elevation, in degrees, of a pass or a cross of that length.
    float PassHeight(float distance) const { return passHeightDistanceCurve.Evaluate(distance); }
    float CrossHeight(float distance) const { return crossHeightDistanceCurve.Evaluate(distance); }
    /// 0 up to the nearer activation distance, 1 from the farther.
    float LongBallSkillPercentageAtDistance(float distance) const;
    /// Whether a computer player shoots now, from that angle and distance to goal.
    bool ShootRoll(float angle, float distance, float toleranceMod) const;

    void Read(const DataNode& data);
};

} // namespace Velmora::MatchEngine
