#pragma once

#include <memory>

#include "Code/MatchEngine/FieldPositions/FieldPosition.h"
#include "Code/MatchEngine/Tactics/ManagerTactics.h"

namespace Velmora::MatchEngine::Tactics {

/// The shape of one formation, and the point at which it wants each player.
class TeamTactics {
public:
    const BehaviourPreset& GetTacticSettings(TacticPresetTypes preset, TeamBehaviour teamBehaviour) const;
    /// The position's slot, spread out as this formation plays it.
    FieldPosition GetPosition(const IFieldPositioning& positioning, Positions position) const;
    /// `goalNet` is the goal that the player defends; `markingTarget` may be null.
    Vector3 GetFieldPosition(Positions position, TacticPresetTypes preset, TeamBehaviour teamBehaviour,
                             float ballProgress, int fieldEndX, int fieldEndY, Vector3 ballPosition,
                             const PlayerBase* markingTarget, const GoalNet& goalNet, bool debug = false) const;
    /// True when the draw exceeds the chance: the higher `passAndRunChance`, the rarer the run.
    bool RollPassAndRunChance(float ballProgress) const;

    /// Overrides the fields that the node names.
    void Read(const DataNode& node);

    std::shared_ptr<const ManagerTactics> managerTactics;
    AnimationCurve sliderPowerCurveByDistanceToTarget;
    float verticalDispersion = 0.5F; ///< Pushes every slot up by this share of the length before it.
    // How much wider than its slots each line stands; below 0, narrower.
    float defenseHorizontalDispersion = 0.5F;
    float midfieldHorizontalDispersion = 0.5F;
    float attackHorizontalDispersion = 0.5F;
    float fullBacksPositioningAddition = 0;
    AnimationCurve MarkingDistanceByPlayerFieldProgress; ///< Metres goal-side of the marked player.
    float wingPositioningAddition = 0;
    int passAndRunChance = 20;
    AnimationCurve passAndRunChanceModifierByBallProgress;
    AnimationCurve JoinAttackPowerByFieldProgressCurve;

private:
    float HorizontalDispersion(Positions position) const;
    float ForwardAddition(Positions position) const;
    float SliderShift(float slider, float placement, float x, float length, float direction, bool debug) const;
    Vector3 MarkingPoint(const PlayerBase& target, const GoalNet& goalNet) const;
};

} // namespace Velmora::MatchEngine::Tactics
