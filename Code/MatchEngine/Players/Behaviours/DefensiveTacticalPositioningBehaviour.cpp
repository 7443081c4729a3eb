/*
 * Moves a defender to his tactical slot, with only the slot's x adjusted by LineX. While opponents
 * have the ball a slot too far forward is drawn back behind it, and in other cases he may step up
 * level with his deepest team-mate.
 */
#include "Code/MatchEngine/Players/Behaviours/DefensiveTacticalPositioningBehaviour.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/Players/Behaviours/PlayerPicks.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

constexpr float OFFSIDE_LINE_X_DIFF_BETWEEN_BALL = -2;
constexpr float KEEP_DIST_BETWEEN_BALL_ON_X = 5;
constexpr float LEAK_CLOSER_0_1 = 0.5F;

} // namespace

bool DefensiveTacticalPositioningBehaviour::Behave(bool /*isAlreadyActive*/) {
    Player()->CurrentAct = Acts::DefensiveTacticalPositioningBehaviour;
    Vector3 slot = TacticalSlot(Player()->MarkingTarget);
    slot.x = LineX(slot.x);
    SetTargetPosition(slot);

    const bool isKeeperHolding = teamBehaviour == TeamBehaviour::WaitingForTeamGK;
    TakeUp(targetPosition(), isKeeperHolding ? MovementType::Normal : RequiredMovementType(Player()->Position(), slot));
    return true;
}

float DefensiveTacticalPositioningBehaviour::LineX(float slotX) const {
    const float forward = Sign(Player()->toGoalXDirection());
    const float behindBall = ball->Position().x - forward * KEEP_DIST_BETWEEN_BALL_ON_X;
    // The factor forward makes a positive difference mean too far upfield for either side.
    // Attacking toward +x with the ball at 50, the limit is 45, and a slot at 55 becomes 50.
    if (!IsOurBall() && (slotX - behindBall) * forward > 0)
        return Lerp(slotX, behindBall, LEAK_CLOSER_0_1);

    const PlayerList goalSide = Those(teammates, [this](const PlayerBase& teammate) {
        return &teammate != Player() && !teammate.IsGK() &&
               teammate.IsFrontOfMe(ball->Position(), OFFSIDE_LINE_X_DIFF_BETWEEN_BALL);
    });
    if (goalSide.empty())
        return slotX;
    // The lowest x times forward is the man nearest his own goal: for a side attacking toward -x,
    // 80 is deeper than 70.
    const Vector3 deepest = std::ranges::min(goalSide, {}, [=](const PlayerBase* teammate) {
                                return teammate->Position().x * forward;
                            })->Position();
    // The line is taken only when it lies in front of him, so it doesn't pull him back.
    return Player()->IsFrontOfMe(deepest, 0) ? deepest.x : slotX;
}

} // namespace Velmora::MatchEngine::Players::Behaviours
