/*
 * Gives the decision rules their common tests on the ball and the pitch, their access to the
 * team's tactics, and the step that turns a player and then passes. SetBehaviour must have
 * supplied the player and the tick first, since the helpers read both without a null check. They
 * keep no state of their own between ticks.
 */
#include "Code/MatchEngine/Players/Behaviours/BaseBehaviour.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/EngineSettings.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/MatchTeam.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Code/MatchEngine/Tactics/TeamTactics.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

// A ball is given up when it is this fast, will be out in so many seconds, and is by this many metres out of reach.
constexpr float GOING_OUT_MIN_SPEED = 5;
constexpr float GOING_OUT_SECONDS = 3;
constexpr float GOING_OUT_REACH = 12;

// Null also when an outfield player holds the ball, or a keeper who is not untouchable at the
// moment.
const PlayerBase* KeeperWithBallInHands(const Ball& ball) {
    const PlayerBase* holder = ball.HolderPlayer();
    return holder && holder->IsGK() && holder->IsGKUntouchable() ? holder : nullptr;
}

} // namespace

bool BaseBehaviour::IsRoughValidated() const {
    return teamBehaviour == TeamBehaviour::Defending || teamBehaviour == TeamBehaviour::Attacking ||
           teamBehaviour == TeamBehaviour::BallChasing;
}

bool BaseBehaviour::IsPositionInField(Vector3 position, float offset) const {
    return PlayerBase::BoundCheck(-offset, position, Vector2(fieldEndX, fieldEndY));
}

void BaseBehaviour::KeepInField(Vector3& position) const {
    // Only x and z are limited; the height stays as it was.
    position.x = Clamp(position.x, 0, static_cast<float>(fieldEndX));
    position.z = Clamp(position.z, 0, static_cast<float>(fieldEndY));
}

bool BaseBehaviour::IsTheBallGoingOutside() const {
    const Vector3 velocity = ball->Velocity();
    if (Length(velocity) < GOING_OUT_MIN_SPEED)
        return false;

    // Assumes a straight path at constant speed. A ball at 10 m/s travels 30 m in the 3 seconds,
    // so he gives it up only if he is more than 42 m from where it would end.
    const Vector3 travel = velocity * GOING_OUT_SECONDS;
    const Vector3 end = ball->Position() + travel;
    return !IsPositionInField(end, 0) && Distance(player->Position(), end) > Length(travel) + GOING_OUT_REACH;
}

bool BaseBehaviour::ShouldIAttackWhenNotHoldingTheBall() const {
    const PlayerBase* latest = ball->Owner();
    // A ball without an owner counts for both sides, so either may attack.
    return !player->IsHoldingBall() && (!latest || latest->GameTeam == player->GameTeam);
}

bool BaseBehaviour::IsOurGoalKeeperHasTheBallWithProtection() const {
    const PlayerBase* keeper = KeeperWithBallInHands(*ball);
    return keeper && keeper->GameTeam == player->GameTeam;
}

bool BaseBehaviour::IsOpponentGoalKeeperHasTheBallWithProtection() const {
    const PlayerBase* keeper = KeeperWithBallInHands(*ball);
    return keeper && keeper->GameTeam != player->GameTeam;
}

float BaseBehaviour::BallProgress() const {
    return player->GameTeam->BallProgress();
}

bool BaseBehaviour::IsOurBall() const {
    return ball->HolderTeam() == player->GameTeam;
}

bool BaseBehaviour::HasBallInHands() const {
    return player->IsGKUntouchable() && player->IsHoldingBall();
}

int BaseBehaviour::WantedChasers() const {
    const MatchTeam& side = *player->GameTeam->Team;
    // The preset and the current situation select the settings; the ball's progress then gives the
    // number within them.
    return side.TeamTactics->GetTacticSettings(side.TacticPresetType, teamBehaviour)
        .HowManyPlayersWillChaseTheBall(BallProgress());
}

Vector3 BaseBehaviour::TacticalSlot(const PlayerBase* markingTarget) const {
    return player->GetFieldPosition(IsOurBall(), teamBehaviour, fieldEndX, fieldEndY, ball->Position(), markingTarget,
                                    offsideLine, *goalNet, *targetGoalNet);
}

bool BaseBehaviour::TurnTo(Vector3 point) const {
    // LookTo takes a direction, not a point, hence the subtraction.
    return player->LookTo(deltaTime, point - player->Position());
}

bool BaseBehaviour::PlayPassOnceFacing(const PassTarget& pass) const {
    // Repeated in each tick of the turn, so the caller has to keep calling until this method
    // returns true. Otherwise the side could change its decisions before the ball is played.
    player->GameTeam->KeepPlayerBehavioursForAShortTime();
    player->Stop(deltaTime);
    if (!TurnTo(pass.Position))
        return false;

    // Set before either kick, so that the receiver is already known when the ball leaves.
    player->PassingTarget = pass.ActualTarget;
    if (pass.PassType == PassType::LongPass) {
        const Vector3 flight = pass.Position - player->Position();
        const float beyond = EngineSettings::Current()->CrossTargetAdditionNormalByDistance.Evaluate(Length(flight));
        // The power scales only the extra length, not the whole flight. For a target 30 m away and
        // a curve value of 4, a power of 1 aims at 34 m and a power of 0.5 at 32 m.
        player->Cross(pass.Position + Normalized(flight) * beyond * pass.PassPower);
    } else {
        player->Pass(pass.Position, player->SpeedModForPassing() * pass.PassPower);
    }
    return true;
}

bool BaseBehaviour::IsDebugged() const {
    return player->PlayerController->IsDebuggerEnabled();
}

} // namespace Velmora::MatchEngine::Players::Behaviours
