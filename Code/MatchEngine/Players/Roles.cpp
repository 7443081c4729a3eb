/*
 * Builds the ordered behaviour lists, one common to the players and one for each outfield role. A
 * role's list starts with play on the ball and ends with positioning, so moving an entry changes
 * what the player prefers. Many entries carry a window of ball progress and give way to the next
 * one outside it. Mind the first number: in the four-argument Run and the one-argument Passing it
 * is the upper end of the window, but in the seven-argument Run, the longer Passing forms,
 * Shooting and Crossing it is the lower end.
 */
#include "Code/MatchEngine/Players/Roles.h"

#include "Code/MatchEngine/Players/Behaviours/BallChasingBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/BallChasingWithoutCondition.h"
#include "Code/MatchEngine/Players/Behaviours/BecomeAPassOptionBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/ChipShootingBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/CornerBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/CriticalSendBallToSafe.h"
#include "Code/MatchEngine/Players/Behaviours/CrossingBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/DefensiveTacticalPositioningBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/DribblingBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/IsInOffsideBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/JoinTheAttackBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/KickOffBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/MarkTheLastGuy.h"
#include "Code/MatchEngine/Players/Behaviours/OpponentGKDegageBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/OurGKDegageBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/PassAndRunBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/PassingBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/RunBehindDefenseLineBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/RunForwardWithBallBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/SendBallToSafe.h"
#include "Code/MatchEngine/Players/Behaviours/ShootingBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/StrikerTacticalPositioningBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/TacticalPositioningBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/ThrowInBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/TryToTackleBehaviour.h"
#include "Code/MatchEngine/Players/InputBehaviours/InputBlockRestBehaviour.h"
#include "Code/MatchEngine/Players/InputBehaviours/InputCrossBehaviour.h"
#include "Code/MatchEngine/Players/InputBehaviours/InputShootBehaviour.h"
#include "Code/MatchEngine/Players/InputBehaviours/InputShortPassBehaviour.h"
#include "Code/MatchEngine/Players/InputBehaviours/InputTackleBehaviour.h"
#include "Code/MatchEngine/Players/InputBehaviours/InputThroughtPassBehaviour.h"

// A footballer's character is the order of his behaviours: the first that wants to act does. A behaviour may appear
// several times, strict at first and ever less choosy further down.

namespace Velmora::MatchEngine::Players {

using namespace Behaviours;
using namespace InputBehaviours;

namespace {

/// (maxBallProgress, bewareMod, curve, minBallProgress), or
/// (minBallProgress, curve, bewareMod, ignoreChasing, minBallHeight, maxBallProgress, pace)
using Run = RunForwardWithBallBehaviour;
/// (minBallProgress, toleranceMulti)
using Shooting = ShootingBehaviour;
/// (minBallProgress, chanceMultiplier)
using Crossing = CrossingBehaviour;
/// (maxBallProgress), (minBallProgress, onlyIfCloserToGoalNet), or (minBallProgress, onlyIfFrontOfUs, frontXThreshold)
using Passing = PassingBehaviour;
/// (curve, ballToOffsideLinePercentage, joinPower)
using Join = JoinTheAttackBehaviour;

using enum Run::ForwardCurve;
using enum Run::BewareMod;
using enum Join::ForwardCurve;
// The bare name Normal means Run's beware mod here, so a pace has to be written with its
// MovementType or through this constant.
constexpr MovementType FullPace = MovementType::BestHeCanDo;

} // namespace

BehaviourList PlayerBase::baseBehaviours() {
    // With the ball at 0.3, the SuperCareful run (0 to 0.4) is inside its window, while the
    // EarlyToGoal runs from 0.5 and 0.7, the crosses and Passing(0.8F, true, 5) are not.
    // Passing(0.95F) is, because its number is a ceiling. CriticalSendBallToSafe stands last, so
    // it is reached only when everything above has declined.
    return {
        // The user's requests beat everything, and his player gets no further than the last of them.
        InputTackleBehaviour(),
        InputCrossBehaviour(),
        InputShortPassBehaviour(),
        InputThroughtPassBehaviour(),
        InputShootBehaviour(),
        InputBlockRestBehaviour(),
        // Restarts.
        ThrowInBehaviour(),
        CornerBehaviour(),
        KickOffBehaviour(),
        OurGKDegageBehaviour(),
        OpponentGKDegageBehaviour(),
        IsInOffsideBehaviour(),
        // On the ball.
        ChipShootingBehaviour(),
        Shooting(0.75F, 0.5F),
        Run(0, Wingman, SuperCareful, false, 0, 0.4F, MovementType::Normal),
        Run(0, Wingman, Risky, false, 0.5F, 0.65F, FullPace),
        Shooting(0, 1),
        Crossing(0.925F, 2),
        DribblingBehaviour(MostlyStraight),
        Run(0.5F, EarlyToGoal, Careful, false, 0, 1, FullPace),
        Shooting(0, 1.25F),
        Run(0.7F, EarlyToGoal, Normal, false, 0, 1, FullPace),
        Shooting(0, 1.5F),
        Crossing(0.8F, 1),
        Passing(0.8F, true, 5),
        Passing(0.95F),
        Shooting(0, 2.5F),
        Crossing(0.925F, 10),
        Crossing(0.8F, 1),
        Crossing(0.7F, 0.25F),
        CriticalSendBallToSafe(),
    };
}

// The Join power of 8 is by far the highest of the roles, the next being 1.25. As that entry
// precedes MarkTheLastGuy and the defensive positioning, going forward is considered before
// holding the line.
BehaviourList Back::PrivateBehaviours() const {
    // The two later runs leave a gap: the straight one ends at 0.5 and the Risky Wingman one
    // starts at 0.75. At 0.6 neither applies, and at 0.8 the Risky run is asked only after
    // Passing(1).
    return {
        Run(1, Careful, EarlyToGoal, 0),
        Shooting(),
        Passing(0, true, 5),
        Crossing(0, 1),
        Run(0.5F, Normal, MostlyStraight, 0),
        Passing(1),
        Run(1, Risky, Wingman, 0.75F),
        Shooting(0, 2),
        Crossing(0.7F, 2),
        SendBallToSafe(),
        Run(0, EarlyToGoal, Normal, true, 0, 1, FullPace),
        // Off the ball.
        PassAndRunBehaviour(),
        BallChasingBehaviour(),
        BallChasingWithoutCondition(),
        TryToTackleBehaviour(),
        Join(KeepX, 1, 8),
        MarkTheLastGuy(),
        DefensiveTacticalPositioningBehaviour(),
    };
}

// Holds back the most: his Join values, 0.25 and 0.65, are the lowest of the roles, and he falls
// back on the defensive positioning, as a Back does.
BehaviourList Defender::PrivateBehaviours() const {
    // At progress 0.3 the pass to someone closer to the goal net waits for 0.7, so the straight
    // run (up to 0.5) is asked before Passing(0, true, 0). At 0.6 that run is out and the forward
    // pass comes sooner.
    return {
        Run(1, Careful, EarlyToGoal, 0),
        Shooting(),
        Passing(0.7F, true),
        Crossing(0, 1),
        Run(0.5F, Careful, MostlyStraight, 0),
        Passing(0, true, 0),
        Run(1, Careful, EarlyToGoal, 0),
        Passing(1),
        Shooting(0, 2),
        Crossing(0.7F, 2),
        SendBallToSafe(),
        Run(0, EarlyToGoal, Normal, true, 0, 1, FullPace),
        // Off the ball.
        PassAndRunBehaviour(),
        BallChasingBehaviour(),
        BallChasingWithoutCondition(),
        TryToTackleBehaviour(),
        Join(KeepX, 0.25F, 0.65F),
        MarkTheLastGuy(),
        DefensiveTacticalPositioningBehaviour(),
    };
}

// Close to the Defender's list, but he may carry the ball straight on up to 0.7 instead of 0.5,
// joins attacks more readily, and ends in the general positioning rather than the defensive one.
BehaviourList DefensiveMidfielder::PrivateBehaviours() const {
    // The second EarlyToGoal run stands before Passing(0, true, 0), where the Defender has the two
    // the other way round: this role prefers carrying the ball to the forward pass.
    return {
        Run(1, Careful, EarlyToGoal, 0),
        Shooting(),
        Passing(0.7F, true),
        Crossing(0, 1),
        Run(0.7F, Careful, MostlyStraight, 0),
        Run(1, Careful, EarlyToGoal, 0),
        Passing(0, true, 0),
        Passing(1),
        Shooting(0, 2),
        Crossing(0.7F, 2),
        SendBallToSafe(),
        Run(0, EarlyToGoal, Normal, true, 0, 1, FullPace),
        // Off the ball.
        PassAndRunBehaviour(),
        BallChasingBehaviour(),
        BallChasingWithoutCondition(),
        TryToTackleBehaviour(),
        Join(KeepX, 0.4F, 1.25F),
        MarkTheLastGuy(),
        TacticalPositioningBehaviour(),
    };
}

// The one role whose list opens with a pass instead of a run, and the one without
// PassAndRunBehaviour; off the ball he goes straight to chasing it.
BehaviourList Midfielder::PrivateBehaviours() const {
    // The run that ignores chasers comes before the looser shot, the cross and SendBallToSafe,
    // whereas the other roles have it after them. Below 0.5 the opening pass is out of its window,
    // so Shooting() is asked first.
    return {
        Passing(0.5F, true, 0),
        Shooting(),
        Passing(0.7F, true),
        Crossing(0, 1),
        Run(0.7F, Careful, MostlyStraight, 0),
        Passing(1),
        Run(0, EarlyToGoal, Normal, true, 0, 1, FullPace),
        Shooting(0, 2),
        Crossing(0.7F, 2),
        SendBallToSafe(),
        // Off the ball.
        BallChasingBehaviour(),
        BallChasingWithoutCondition(),
        TryToTackleBehaviour(),
        BecomeAPassOptionBehaviour(),
        Join(KeepX, 0.75F, 1.25F),
        MarkTheLastGuy(),
        TacticalPositioningBehaviour(),
    };
}

// Both forward passes come before the first shot, unlike in the other roles. His Join is also the
// only GoalFocused one; the rest keep their x.
BehaviourList Wing::PrivateBehaviours() const {
    // At progress 0.85 the pass with threshold -10 is asked before the one with -5; at 0.6 only
    // the latter applies. Passing(0.75F) ends at 0.75, so beyond that he moves on to the looser
    // shot and the crosses.
    return {
        Run(1, Careful, EarlyToGoal, 0),
        Passing(0.8F, true, -10),
        Passing(0, true, -5),
        Shooting(),
        Crossing(0, 1),
        Run(0.5F, Careful, MostlyStraight, 0),
        Run(1, Careful, EarlyToGoal, 0),
        Run(1, Normal, Wingman, 0),
        Passing(0.75F),
        Shooting(0, 2),
        Crossing(0.7F, 2),
        SendBallToSafe(),
        Run(0, EarlyToGoal, Normal, true, 0, 1, FullPace),
        // Off the ball.
        PassAndRunBehaviour(),
        BallChasingBehaviour(),
        BallChasingWithoutCondition(),
        TryToTackleBehaviour(),
        BecomeAPassOptionBehaviour(),
        Join(GoalFocused, 0.5F, 1.25F),
        MarkTheLastGuy(),
        TacticalPositioningBehaviour(),
    };
}

// Tries a shot before any pass, and allows himself three runs of rising risk, from Careful through
// Normal to Risky, with passes between the first two and between the last two.
BehaviourList AttackingMidfielder::PrivateBehaviours() const {
    // At 0.85 the passes from 0.8 and from 0.5 are both open, but Passing(0.75F) is already
    // closed. Once the Risky run declines, Shooting(0, 2) is therefore the next entry that can
    // apply.
    return {
        Run(1, Careful, EarlyToGoal, 0),
        Shooting(),
        Passing(0.8F, true),
        Crossing(0, 1),
        Run(1, Normal, EarlyToGoal, 0),
        Passing(0.5F, true, 0),
        Run(1, Risky, MostlyStraight, 0),
        Passing(0.75F),
        Shooting(0, 2),
        Crossing(0.7F, 2),
        SendBallToSafe(),
        Run(0, EarlyToGoal, Normal, true, 0, 1, FullPace),
        // Off the ball.
        PassAndRunBehaviour(),
        BallChasingBehaviour(),
        BallChasingWithoutCondition(),
        TryToTackleBehaviour(),
        BecomeAPassOptionBehaviour(),
        Join(KeepX, 0.75F, 1),
        MarkTheLastGuy(),
        TacticalPositioningBehaviour(),
    };
}

// StrikerTacticalPositioningBehaviour takes the place that Join has in the deeper roles, so he
// never joins an attack from behind through this list. The general positioning remains as the last
// resort.
BehaviourList AttackingWing::PrivateBehaviours() const {
    // Up to 0.5 the straight run is asked first; past it that entry drops out and the EarlyToGoal
    // run takes over. The Risky Wingman run waits until Passing(1) has declined.
    return {
        Run(0.5F, Careful, MostlyStraight, 0),
        Run(1, Careful, EarlyToGoal, 0),
        Passing(0, true, 5),
        Shooting(),
        Passing(0.8F, true),
        Crossing(0, 1),
        Run(1, Normal, EarlyToGoal, 0),
        Passing(1),
        Run(1, Risky, Wingman, 0),
        Shooting(0, 2),
        Crossing(0.7F, 2),
        SendBallToSafe(),
        Run(0, EarlyToGoal, Normal, true, 0, 1, FullPace),
        // Off the ball.
        PassAndRunBehaviour(),
        BallChasingBehaviour(),
        BallChasingWithoutCondition(),
        TryToTackleBehaviour(),
        BecomeAPassOptionBehaviour(),
        StrikerTacticalPositioningBehaviour(),
        MarkTheLastGuy(),
        TacticalPositioningBehaviour(),
    };
}

// He has neither Join nor BecomeAPassOptionBehaviour. Off the ball, the run behind the defence is
// asked before the striker's positioning; swapping them would let the positioning pre-empt the
// run.
BehaviourList Scorer::PrivateBehaviours() const {
    // The opening run is limited to 0.75 and beyond, so at 0.6 Shooting() is the first entry that
    // can apply. The Risky run covers the whole range but comes only after the forward passes and
    // the cross.
    return {
        Run(1, Normal, EarlyToGoal, 0.75F),
        Shooting(),
        Passing(0.7F, true, -5),
        Passing(0, true, -10),
        Crossing(0, 1),
        Run(1, Risky, EarlyToGoal, 0),
        Passing(1),
        Shooting(0, 2),
        Crossing(0.7F, 2),
        SendBallToSafe(),
        Run(0, EarlyToGoal, Normal, true, 0, 1, FullPace),
        // Off the ball.
        PassAndRunBehaviour(),
        BallChasingBehaviour(),
        BallChasingWithoutCondition(),
        TryToTackleBehaviour(),
        RunBehindDefenseLineBehaviour(),
        StrikerTacticalPositioningBehaviour(),
        MarkTheLastGuy(),
        TacticalPositioningBehaviour(),
    };
}

} // namespace Velmora::MatchEngine::Players
