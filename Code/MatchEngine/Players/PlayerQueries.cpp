/*
 * Answers questions of geometry and timing about players: where to meet a moving target, who can
 * catch a runner, who reaches a target first and how to steer around others. Predicter builds the
 * meeting point from the three Angle helpers, and BestOptionsToTargetPlayer ranks players by their
 * distance to it. CanMyMarkersChaseMe runs CanChaseMe over the markers and keeps the soonest in
 * chaserTarget, the one member written here. AvoidMarkers hands back its result by changing the
 * target position it is given.
 */
#include "Code/MatchEngine/EngineSettings.h"
#include "Code/MatchEngine/MatchPlayer.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players {

namespace {

// A marker's reach time grows with his distance, and shrinks when he stands in the player's way or is on the move.
constexpr float CHASE_TIME_PER_METRE = 0.3F;
// Has to stay above 1 plus the goal-side weight, the most that can be subtracted from it for a
// unit direction; otherwise a reach time could turn zero or negative.
constexpr float CHASE_BASE_FACTOR = 2.5F;
constexpr float CHASE_GOAL_SIDE_WEIGHT = 0.25F;
constexpr float CHASE_MARKER_SPEED_WEIGHT = 0.04F;

constexpr float AVOIDED_TARGET_DISTANCE = 2;

} // namespace

Vector3 PlayerBase::Predicter(const PlayerBase& sourcePlayer, const PlayerBase& targetPlayer) {
    return Predicter(sourcePlayer, targetPlayer.Position(), targetPlayer.Velocity());
}

Vector3 PlayerBase::Predicter(const PlayerBase& source, Vector3 targetPosition, Vector3 targetVelocity) {
    const float lead = AngleDifferenceMod(AngleBetweenPlayer(source, targetPosition, targetVelocity), source);
    const Vector3 meetingPoint = targetPosition + Normalized(targetVelocity) * lead;
    // The powers and the normalising can yield a number that is not finite. The target's present
    // position then serves instead.
    return IsFinite(meetingPoint) ? meetingPoint : targetPosition;
}

// Despite the name this is no plain angle but a product of distance, speed and angle. It is zero
// for a standing target.
float PlayerBase::AngleBetweenPlayer(const PlayerBase& sourcePlayer, Vector3 targetPosition, Vector3 targetVelocity) {
    const Vector3 toSource = sourcePlayer.Position() - targetPosition;
    return AngleDistanceMod(Length(toSource)) * Length(targetVelocity) * Angle(toSource, targetVelocity);
}

// The power needs a base that is not negative, since a fractional exponent would otherwise give
// NaN.
float PlayerBase::AngleDifferenceMod(float angle, const PlayerBase& source) {
    const EngineSettings& settings = *EngineSettings::Current();
    return std::pow(angle, settings.Angle_Power) * settings.Angle_Multi *
           settings.Angle_PlayerProgress.Evaluate(source.m_playerFieldProgress);
}

float PlayerBase::AngleDistanceMod(float distance) {
    return std::pow(distance, EngineSettings::Current()->Angle_Distance_Power);
}

// The field runs from 0 to its size on both axes, and the margin itself counts as inside: with a
// margin of 2 and a length of 105, x may be 2 to 103.
bool PlayerBase::BoundCheck(float fieldBoundCheck, Vector3 position, Vector2 fieldSize) {
    return position.x - fieldBoundCheck >= 0 && position.x + fieldBoundCheck <= fieldSize.x &&
           position.z - fieldBoundCheck >= 0 && position.z + fieldBoundCheck <= fieldSize.y;
}

// From x of 40 with a threshold of 5, a target must be at 45 or more when attacking towards
// greater x, and at 35 or less otherwise.
bool PlayerBase::IsFrontOfMe(Vector3 target, float threshold) const {
    return m_toGoalXDirection > 0 ? target.x >= Position().x + threshold : target.x <= Position().x - threshold;
}

// Distance from the player's own goal line: on a length of 105, x of 80 gives 80 for one side and
// 25 for the other.
float PlayerBase::XPower(float fieldLength, Vector3 position) const {
    return m_toGoalXDirection > 0 ? position.x : fieldLength - position.x;
}

PlayerBase::Chase PlayerBase::CanChaseMe(const PlayerBase& player, float carefulness) const {
    const Vector3 toMarker = player.Position() - Position();
    const float inMyPath = Dot(Direction(), Normalized(toMarker));
    const float goalSide = Dot(Normalized(m_targetGoalNet - Position()), Normalized(toMarker));
    // A marker 10 away, straight ahead and in line with the goal, gets 10 * 0.3 * (2.5 - 1 - 0.25)
    // = 3.75; directly behind he gets 11.25. A move speed of 5 divides both by 1.2.
    const float reachTime = Length(toMarker) * CHASE_TIME_PER_METRE *
                            (CHASE_BASE_FACTOR - inMyPath - CHASE_GOAL_SIDE_WEIGHT * goalSide) /
                            (player.TargetMoveSpeed() * CHASE_MARKER_SPEED_WEIGHT + 1);
    return {reachTime < carefulness, reachTime};
}

// The chaser is recorded even when the answer is false, and is null only if no marker has a reach
// time to compare. All share one carefulness, so if the soonest cannot catch him, none can.
bool PlayerBase::CanMyMarkersChaseMe(float carefulness) {
    Chase soonest{false, Infinity};
    chaserTarget = nullptr;
    for (const PlayerBase* marker : Markers.Members()) {
        if (!marker->IsPhysicsEnabled())
            continue;
        if (const Chase chase = CanChaseMe(*marker, carefulness); chase.reachTime < soonest.reachTime) {
            soonest = chase;
            chaserTarget = marker;
        }
    }
    return soonest.canCatch;
}

PlayerList PlayerBase::BestOptionsToTargetPlayer(const PlayerBase& target, PlayerSpan players, float ballProgress,
                                                 int howManyPlayersToPick, bool considerOffside) {
    struct Option {
        PlayerBase* player;
        float reachTime;
    };

    const EngineSettings& settings = *EngineSettings::Current();
    const float maxDistance = settings.BestOptionToTargetMaxDistanceByBallProgressCurve.Evaluate(ballProgress);

    FixedVector<Option, PLAYERS_PER_SIDE> options;
    for (PlayerBase* player : players) {
        if (!player->IsPhysicsEnabled() || (considerOffside && player->m_caughtInOffside))
            continue;
        // The addition makes a keeper look farther away, so he is chosen later and is sooner cut
        // off by the maximum distance.
        const float distance = Distance(Predicter(*player, target), player->Position()) +
                               (player->m_isGK ? settings.BestOptionToTargetGKAddition : 0);
        const float pace = player->MatchPlayer->GetAcceleration() * player->MatchPlayer->GetTopSpeed();
        if (distance < maxDistance)
            options.push_back({player, distance / pace});
    }
    SortBy(options, &Option::reachTime);
    // A negative count is treated as zero and gives an empty list.
    options.Truncate(std::max(howManyPlayersToPick, 0));

    PlayerList best;
    for (const Option& option : options)
        best.push_back(option.player);
    return best;
}

void PlayerBase::AvoidMarkers(PlayerSpan targets, Vector3& targetPosition, float avoidanceDistance) const {
    const AnimationCurve& avoidanceCurve = EngineSettings::Current()->AvoidanceCurve;
    const Vector3 position = Position();

    Vector3 push;
    bool isPushed = false;
    for (const PlayerBase* other : targets) {
        if (other->m_isGK || !other->IsPhysicsEnabled())
            continue;
        const Vector3 away = position - other->Position();
        // Runs from 0 at the avoidance distance or beyond to 1 on the same spot: with a distance
        // of 4, somebody 1 away gives 0.75. The avoidance distance must be above zero.
        const float closeness = std::max(0.0F, (avoidanceDistance - Length(away)) / avoidanceDistance);
        if (const float weight = avoidanceCurve.Evaluate(closeness); weight > 0) {
            push += weight * Normalized(away);
            isPushed = true;
        }
    }
    // With nobody close enough, the caller's target stays exactly as it was.
    if (!isPushed)
        return;

    const Vector3 course = targetPosition - position;
    const float turn = Clamp(SignedAngle(course, push), AVOIDANCE_MIN_ANGLE, AVOIDANCE_MAX_ANGLE);
    // Only the direction of the old target survives. The new one lies a fixed short distance from
    // the player, so it has to be worked out afresh as he moves.
    targetPosition = position + Yaw(turn) * Normalized(course) * AVOIDED_TARGET_DISTANCE;
}

} // namespace Velmora::MatchEngine::Players
