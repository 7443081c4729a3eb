/*
 * Lets the user's player chase the ball, whether an opponent holds it or it runs loose. Each tick
 * predicts where he can meet it, then he either slides or runs there. The chase does not use up
 * the press; it is cleared when he may not tackle, as when his side attacks.
 */
#include "Code/MatchEngine/Players/InputBehaviours/InputTackleBehaviour.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

/// The holder comes at him when the cosine between his run and the line to him is below this.
constexpr float OncomingDot = -0.25F;
constexpr float RoomForTeammates = 3; ///< m

} // namespace

bool InputTackleBehaviour::Behave(bool isAlreadyActive) {
    if (!IsTriggered() && !isAlreadyActive)
        return false;
    PlayerBase& player = *Player();
    if (!isInputControlled || player.IsThrowHolder || player.IsCornerHolder || player.IsHoldingBall() ||
        teamBehaviour == TeamBehaviour::Attacking) {
        SetIsTriggered(false);
        return false;
    }

    const PlayerBase* holder = ball->HolderPlayer();
    // With a team-mate on the ball he gives up for now, yet the press stays set.
    if (holder && holder->GameTeam == player.GameTeam)
        return false;

    const Vector3 meetingPoint = holder ? PlayerBase::Predicter(player, *holder) : ball->Predicter(player);
    if (holder && CanSlideInto(*holder, meetingPoint))
        player.Tackle(*ball);
    else
        RunTo(meetingPoint);
    return true;
}

bool InputTackleBehaviour::CanSlideInto(const PlayerBase& holder, Vector3 meetingPoint) const {
    const Vector3 position = Player()->Position();
    // The 2 m are measured to the meeting point, not to the holder.
    return Dot(Normalized(holder.Direction()), Normalized(holder.Position() - position)) < OncomingDot &&
           Distance(meetingPoint, position) < PlayerBase::TACKLING_DISTANCE;
}

void InputTackleBehaviour::RunTo(Vector3 target) {
    Player()->CurrentAct = Acts::GoingToTackle;
    // This bends the local copy of the target, so it has to come before MoveTo.
    Player()->AvoidMarkers(teammates, target, RoomForTeammates);
    Player()->MoveTo(deltaTime, target, true, PlayerController::MovementType::BestHeCanDo);
}

} // namespace Velmora::MatchEngine::Players::Behaviours
