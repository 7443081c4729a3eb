/*
 * Lets a ball holder cross to a better placed, more central team-mate. At the start WantsToCross
 * rolls the chance and BestReceiver scores those whom CanBeFound accepts. The chosen target is
 * then kept while he turns to it. Behave returns true during the turn and false once the ball is
 * struck, which ends the behaviour.
 */
#include "Code/MatchEngine/Players/Behaviours/CrossingBehaviour.h"

#include "Code/Data/Curve.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Platform/Core/AnimationCurve.h"
#include "Platform/Core/Random.h"

namespace Velmora::MatchEngine::Players::Behaviours {

namespace {

constexpr float MIN_DISTANCE_TO_TARGET = 16;
constexpr float MAX_X_DIFF = 20;
constexpr float MIN_Z_DIFF = 14;
constexpr float PROGRESS_SCORE = 10;
constexpr float UNMARKED_SCORE = 10;

/// By his field progress: how many metres behind him a receiver may stand.
const Curve MAX_BACKWARDS_DIFF{{0, 0}, {0.85F, 0}, {0.9F, 5}, {0.93F, 12}, {0.96F, 15}, {1, 20}};
/// By his field progress, in percent.
const AnimationCurve CROSS_CHANCE_BY_BALL_PROGRESS{{0, 0},     {0.5F, 0.5F}, {0.7F, 1}, {0.8F, 10},
                                                   {0.9F, 30}, {0.95F, 60},  {1, 90}};

} // namespace

bool CrossingBehaviour::Behave(bool isAlreadyActive) {
    if (!Player()->IsHoldingBall())
        return false;
    if (!isAlreadyActive) {
        // Rolled only at the start, since a fresh roll on each call could break off a turn already
        // begun.
        target = WantsToCross() ? BestReceiver() : nullptr;
        if (!target)
            return false;
        Player()->PassingTarget = target;
    }

    Player()->GameTeam->KeepPlayerBehavioursForAShortTime();
    Player()->CurrentAct = Acts::Crossing;
    if (!TurnTo(target->Position()))
        return true;
    Player()->Cross(target->Position());
    return false;
}

bool CrossingBehaviour::WantsToCross() const {
    // At field progress 0.9 the curve gives 30, so a multiplier of 1.5 makes it 45 against a roll
    // from 0 to 100.
    return BallProgress() >= minBallProgress &&
           CROSS_CHANCE_BY_BALL_PROGRESS.Evaluate(Player()->PlayerFieldProgress()) * chanceMultiplier >
               Random::Range(0, 100);
}

bool CrossingBehaviour::CanBeFound(const PlayerBase& teammate) const {
    if (&teammate == Player() || teammate.IsInOffside())
        return false;
    const Vector3 offset = teammate.Position() - Player()->Position();
    // The receiver must be more than 1 m nearer the long axis than the holder.
    const bool isMoreCentral = ZPower(teammate.Position()) < ZPower(Player()->Position()) - 1;
    // Positive when the team-mate is farther from goal than the holder. A value of 3 passes at
    // field progress 0.9, where 5 is the limit, but not at 0.85, where the limit is 0.
    const float behind = -offset.x * Player()->toGoalXDirection();
    return isMoreCentral && std::abs(offset.x) < MAX_X_DIFF && std::abs(offset.z) > MIN_Z_DIFF &&
           behind < MAX_BACKWARDS_DIFF.Evaluate(Player()->PlayerFieldProgress()) &&
           Length(offset) >= MIN_DISTANCE_TO_TARGET;
}

PlayerBase* CrossingBehaviour::BestReceiver() const {
    PlayerBase* best = nullptr;
    float bestScore = -Infinity;
    for (PlayerBase* teammate : teammates) {
        if (!CanBeFound(*teammate))
            continue;
        // Being unmarked outweighs field position: a free man at progress 0.7 scores 17, a marked
        // one at 0.95 only 9.5. On a tie the earlier team-mate stays.
        const float score =
            teammate->PlayerFieldProgress() * PROGRESS_SCORE + (teammate->CanMyMarkersChaseMe(1) ? 0 : UNMARKED_SCORE);
        if (score > bestScore) {
            best = teammate;
            bestScore = score;
        }
    }
    return best;
}

} // namespace Velmora::MatchEngine::Players::Behaviours
