/*
 * Puts players in set positions and asks single behaviours whether they would act. Most tests
 * arrange the pitch, let For run a frame and return a copy of the behaviour loaded with the match
 * state, and then call Behave on that copy. Its argument says whether the behaviour is already
 * active. A copy held in a variable can be asked again after the situation has changed, while For
 * called anew starts from a fresh one.
 */
#include "Code/MatchEngine/Players/Behaviours/BecomeAPassOptionBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/ChipShootingBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/CriticalSendBallToSafe.h"
#include "Code/MatchEngine/Players/Behaviours/CrossingBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/DefensiveTacticalPositioningBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/JoinTheAttackBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/MarkTheLastGuy.h"
#include "Code/MatchEngine/Players/Behaviours/PassAndRunBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/PassingBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/RunBehindDefenseLineBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/ShootingBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/StrikerTacticalPositioningBehaviour.h"
#include "Code/MatchEngine/Players/Behaviours/TryToTackleBehaviour.h"
#include "Tests/Code/MatchEngine/Players/Behaviours/BehaviourFixture.h"

namespace Velmora::Testing {
namespace {

using namespace Players::Behaviours;
using OutfieldBehavioursTest = BehaviourFixture;

TEST_F(OutfieldBehavioursTest, AChaserWhoCreepsUpToAStillBallReachesIt) {
    for (const int slot : {1, 2, 5, 9, 10}) {
        PlayerBase& chaser = Home(slot);
        // Spots run from z 12 for slot 1 to z 48 for slot 10, at least four metres apart, which
        // keeps a chaser who has had his turn away from the next ball.
        const Vector3 spot{20, 0, 8 + 4 * slot};
        match().PlaceBall(spot);
        RunFor(1);
        // He counts as arrived within his own radius, and so will not move another inch.
        Stand(chaser, spot - Axis::Right * chaser.PlayerController->BodyCollider().radius);
        SetSkill(chaser, &PlayerEntry::ballControl, 100);
        RunFrames(5);
        EXPECT_EQ(ball().HolderPlayer(), &chaser) << slot;
        StandBy(chaser);
    }
}

TEST_F(OutfieldBehavioursTest, NobodyShootsFromBesideThePostsOrFromAfar) {
    // The first element names std::pair and so settles the type of the list; the others can then
    // be plain braces.
    for (const auto& [position, shoots] :
         {std::pair{Vector3(76, 0, 30), true}, {{84.5F, 0, 42}, false}, {{45, 0, 2}, false}}) {
        ShootingBehaviour shot = For(HolderAt(position), ShootingBehaviour());
        // Set to the same huge value for each position, so that the position is what differs
        // between rows. A shot puts it back to 1 and a refusal does not, which lets the last check
        // tell the two apart a second time.
        shot.adminMulti = 1e6F;
        EXPECT_EQ(shot.Behave(false), shoots) << position.x;
        EXPECT_EQ(shot.adminMulti == 1, shoots);
    }
}

TEST_F(OutfieldBehavioursTest, AChipNeedsRoomAndAKeeperOffHisLine) {
    const struct {
        float shooterX, keeperX;
        bool chips;
    } cases[] = {{60, 74, true}, {60, 82, false}, {68, 74, false}};
    // The first keeper is 14 metres from the shooter and well off his line. At x 82 he has dropped
    // too near his goal, and a shooter at x 68 has just 6 metres in which to lift the ball over
    // him.
    for (const auto& row : cases) {
        Stand(Away(0), {row.keeperX, 0, 30});
        EXPECT_EQ(For(HolderAt({row.shooterX, 0, 30}), ChipShootingBehaviour()).IsGoalNetAvailableForChipShoot(),
                  row.chips);
    }
}

TEST_F(OutfieldBehavioursTest, ACrossLooksForACentralTeamMateWhoIsNotTooDeep) {
    // The winger stands at x 80. A team mate at x 76 and z 28 is found, one at z 14 is too far
    // from the middle, and one at x 62 is 18 metres behind the ball.
    for (const auto& [position, isFound] :
         {std::pair{Vector3(76, 0, 28), true}, {{76, 0, 14}, false}, {{62, 0, 28}, false}}) {
        Stand(Home(9), position);
        PlayerBase& winger = HolderAt({80, 0, 3});
        // Cleared because the check below reads it: a target left from the row before would pass
        // for one found now.
        winger.PassingTarget = nullptr;
        For(winger, CrossingBehaviour(0, 1000)).Behave(false);
        EXPECT_EQ(winger.PassingTarget == &Home(9), isFound) << position.x << ", " << position.z;
    }
}

TEST_F(OutfieldBehavioursTest, ADefenderHacksTheBallAwayOnlyUnderPressure) {
    PlayerBase& defender = HolderAt({8, 0, 15});
    EXPECT_FALSE(For(defender, CriticalSendBallToSafe()).Behave(false));
    // The opponent is now 2.5 metres away, the one change between the two questions.
    Stand(Away(5), {8, 0, 12.5F});
    EXPECT_TRUE(For(defender, CriticalSendBallToSafe()).Behave(false));
    // The copy that was asked is already gone, but the kick it began belongs to the player and
    // needs these frames to leave his foot.
    RunFor(1.5F);
    EXPECT_GT(ball().Position().x, 25);
}

TEST_F(OutfieldBehavioursTest, APresserSlidesInOnlyWhenTheHolderRunsAtHim) {
    EventLog<PlayerSlideTackleEvent> slides;
    // A yaw of -90 turns the holder toward -x, where the presser stands 1.25 metres off; a yaw of
    // 0 turns him across. Behave returns true while the presser keeps pressing and false in the
    // row where he slides.
    for (const auto& [yaw, expected] : {std::pair{0.0F, 0}, {-90.0F, 1}}) {
        Stand(Away(9), {30, 0, 50}, yaw);
        GiveBall(Away(9));
        TryToTackleBehaviour press = For(Home(2), TryToTackleBehaviour(), TeamBehaviour::Defending);
        // Moved here after For has run its frame, so that no frame passes between taking up this
        // place and the question.
        Stand(Home(2), {28.75F, 0, 50});
        EXPECT_EQ(press.Behave(false), expected == 0);
        EXPECT_EQ(press.MovementType(), MovementType::BestHeCanDo);
        EXPECT_EQ(slides.Count(), expected);
    }
}

// The away side attacks toward -x, so its highest forward has the smallest x. Home(1) at x 20
// takes Away(7) at x 30, and so on up to Home(3) and Away(9). The fourth pair is left unmatched,
// and the home keeper is not counted among the deepest.
TEST_F(OutfieldBehavioursTest, TheDeepestPlayersPairOffWithTheHighestForwards) {
    HolderAt({60, 0, 5});
    for (int rank = 0; rank < 4; ++rank) {
        Stand(Home(1 + rank), {20 + rank, 0, 10 + 10 * rank});
        Stand(Away(7 + rank), {30 + rank, 0, 10 + 10 * rank});
    }
    RunFrames(1);
    for (int rank = 0; rank < 4; ++rank)
        EXPECT_EQ(For(Home(1 + rank), MarkTheLastGuy()).ShouldIBeware(false), rank < 3 ? &Away(7 + rank) : nullptr);
}

TEST_F(OutfieldBehavioursTest, ATeamMateComesShortOnceAndThenWaits) {
    HolderAt({10, 0, 15});
    Stand(Home(6), {28, 0, 15});
    BecomeAPassOptionBehaviour offer = For(Home(6), BecomeAPassOptionBehaviour());
    EXPECT_TRUE(offer.Behave(false));
    // Asked of the same copy with no frame in between, so the refusal comes from the first run and
    // not from a change on the pitch.
    EXPECT_FALSE(offer.Behave(false));
    EXPECT_FALSE(For(Home(1), BecomeAPassOptionBehaviour()).Behave(false)) << "only the nearest comes";
}

TEST_F(OutfieldBehavioursTest, ARunInBehindStartsShortOfTheLineAndEndsWithThePass) {
    // Makes the line at x 65. A start from x 62, three metres short, is refused, while x 58, seven
    // metres short, is accepted.
    Stand(Away(2), {65, 0, 55});
    HolderAt({46, 0, 3});
    Stand(Home(9), {62, 0, 10});
    EXPECT_FALSE(For(Home(9), RunBehindDefenseLineBehaviour()).Behave(false));

    Stand(Home(9), {58, 0, 10});
    RunBehindDefenseLineBehaviour run = For(Home(9), RunBehindDefenseLineBehaviour());
    // Behave stands on the left because it sets the flag that is read on the right.
    EXPECT_TRUE(run.Behave(false) && run.ForceBehaviour);
    ball().Release();
    EXPECT_FALSE(run.Behave(true) || run.ForceBehaviour);
}

// The passer is at x 70 and his team mate is level with him, a lead of 0. That is less than the 5
// asked for in the third question but more than the -5 in the last. The flag after the first
// number turns that number from an upper bound into a lower one.
TEST_F(OutfieldBehavioursTest, APassIsLookedForOnlyWithinItsBandAndAmongThoseItAllows) {
    PlayerBase& passer = HolderAt({70, 0, 8});
    Stand(Home(9), {70, 0, 20});
    EXPECT_FALSE(For(passer, PassingBehaviour(0.5F)).Behave(false)) << "too far up";
    EXPECT_FALSE(For(passer, PassingBehaviour(0.95F, true)).Behave(false)) << "not far enough up";
    EXPECT_FALSE(For(passer, PassingBehaviour(0, true, 5)).Behave(false)) << "nobody is ahead";
    EXPECT_TRUE(For(passer, PassingBehaviour(0, true, -5)).Behave(false));
}

TEST_F(OutfieldBehavioursTest, APasserRunsOnOnlyWhenCalledAndUntilHisSideLosesTheBall) {
    HolderAt({60, 0, 5});
    Stand(Home(6), {20, 0, 50});
    PassAndRunBehaviour run = For(Home(6), PassAndRunBehaviour());
    // Asked as an inactive behaviour it declines, so it has to be started from outside, as
    // ActivateBehaviour does.
    EXPECT_FALSE(run.Behave(false));
    EXPECT_TRUE(run.Behave(true) && run.ForceBehaviour);
    GiveBall(Away(6));
    EXPECT_FALSE(run.Behave(true) || run.ForceBehaviour);
}

TEST_F(OutfieldBehavioursTest, AnAttackIsJoinedOnlyOnceItHasCrossedHalfway) {
    // The joiner stays at x 20 in both rows, so the ball's place alone decides.
    for (const auto& [ballX, joins] : {std::pair{30.0F, false}, {65.0F, true}}) {
        HolderAt({ballX, 0, 5});
        Stand(Home(2), {20, 0, 50});
        const JoinTheAttackBehaviour join(JoinTheAttackBehaviour::ForwardCurve::KeepX, 1, 8);
        EXPECT_EQ(For(Home(2), join).Behave(false), joins) << ballX;
    }
}

TEST_F(OutfieldBehavioursTest, ADefenderDropsOffBehindTheOpponentsBall) {
    Stand(Away(9), {4, 0, 50}, -90);
    GiveBall(Away(9));
    auto positioning = For(Home(2), DefensiveTacticalPositioningBehaviour(), TeamBehaviour::Defending);
    // Worked out from the same inputs that For handed to the behaviour, and after its frame, so
    // both start from the same ball position.
    const Vector3 slot = Home(2).GetFieldPosition(
        false, TeamBehaviour::Defending, match().fieldEndX, match().fieldEndY, ball().Position(), Home(2).MarkingTarget,
        match().offsideLine2->Position().x, *match().goalNet1, *match().goalNet2);
    positioning.Behave(false);
    // Halfway between his slot and a point five metres behind the ball. A slot at x 10 and a ball
    // at x 3.5, for example, give 4.25.
    EXPECT_NEAR(positioning.targetPosition().x, (slot.x + ball().Position().x - 5) / 2, 0.01F);
}

TEST_F(OutfieldBehavioursTest, AForwardKeepsLevelWithTheBall) {
    HolderAt({83, 0, 5});
    // For does not look into the player's own list, so a defender's slot can be asked a striker's
    // question.
    StrikerTacticalPositioningBehaviour positioning = For(Home(1), StrikerTacticalPositioningBehaviour());
    EXPECT_TRUE(positioning.Behave(false));
    EXPECT_FLOAT_EQ(positioning.targetPosition().x, ball().Position().x - 1);
}

} // namespace
} // namespace Velmora::Testing
