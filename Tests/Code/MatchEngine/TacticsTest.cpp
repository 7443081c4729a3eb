/*
 * Checks where a side wants its outfield players to stand and how its instructions change during a
 * match. The positioning tests ask TeamTactics for points, either from hand-made parameters with
 * answers worked out beforehand or, through Shape, from the loaded resource of a formation. Two
 * other tests run the fixture's match and read what the computer's manager and the marking make of
 * it. SetUp starts the match for every test, since the positioning tests take their goal from it
 * too.
 */
#include "Code/Data/FormationRules.h"
#include "Code/MatchEngine/AIManager/AIManagerHandler.h"
#include "Code/MatchEngine/FieldPositions/Positioning.h"
#include "Code/MatchEngine/Tactics/TeamTactics.h"
#include "Tests/Support/MatchFixture.h"

namespace Velmora::Testing {
namespace {

using namespace FieldPositions;
using enum TacticPresetTypes;

class TacticsTest : public MatchFixture {
protected:
    void SetUp() override { StartMatch(); }

    /// Where the ten outfield players of a side that attacks toward +x are wanted.
    static std::vector<Vector3> Shape(Formations formation, TacticPresetTypes preset, TeamBehaviour situation,
                                      float ballX) {
        // Entry 0 of the list is the keeper and is skipped, so index 0 of the result is the list's
        // second entry. The ball stays at z = 30, half the pitch's width, and nobody is marked.
        const auto tactics = Resources::Load<TeamTactics>("Tactics/" + ToString(formation));
        std::vector<Vector3> points;
        for (const Positions position : std::span(FormationRules::GetTeamFormation(formation).Positions).subspan(1))
            points.push_back(tactics->GetFieldPosition(position, preset, situation, ballX / 85, 85, 60, {ballX, 0, 30},
                                                       nullptr, *match().goalNet1));
        return points;
    }
};

// The z values can be followed by hand: the slot at 45 lies 15 from the ball's 30,
// HorizontalSuppress 0.5 leaves 7.5 of that, and the 0.1 pull toward the ball leaves 6.75, which
// gives 36.75. For the other goal both axes turn round: 100 - 32.144 = 67.856 and 60 - 36.75 =
// 23.25.
TEST_F(TacticsTest, TheTargetPointFollowsEachPullInTurnAndMirrorsForTheOtherEnd) {
    auto presets = std::make_shared<Tactics::ManagerTactics>();
    presets->Read(DataNode::Parse(R"({
        "common": {"DefenceAttackSlider": 0.25, "VerticalSuppress": 0.2, "HorizontalSuppress": 0.5,
                   "PlayCloseToBallByBallProgressCurve": [[0, 0.1]], "MarkOpponentByBallProgress": [[0, 0.5]]},
        "situations": {"Defending": {}, "Attacking": {"DefenceAttackSlider": 0.75}},
        "presets": {"Balanced": {}}})",
                                  "test"));
    TeamTactics tactics;
    tactics.managerTactics = presets;
    tactics.sliderPowerCurveByDistanceToTarget = AnimationCurve::Constant(1);
    tactics.MarkingDistanceByPlayerFieldProgress = AnimationCurve::Constant(2);
    const FieldPosition formal = FormalPositioning::Current()->GetPosition(Positions::CB_L);
    // These two put the slot at (40, 45) on a pitch of 100 by 60.
    tactics.verticalDispersion = (0.4F - formal.VerticalPlacement) / (1 - formal.VerticalPlacement);
    // Both dispersions are solved backwards from the wanted slot. The vertical one moves the
    // placement toward 1 until it reaches 0.4, and this one stretches the offset from the middle
    // to 0.25, so z is (0.5 + 0.25) * 60 = 45. A central position would divide by zero here.
    tactics.defenseHorizontalDispersion = 0.25F / (formal.HorizontalPlacement - 0.5F) - 1;

    const auto expectPoint = [&](TeamBehaviour situation, const GoalNet& goal, const PlayerBase* marked,
                                 Vector3 wanted) {
        const Vector3 point =
            tactics.GetFieldPosition(Positions::CB_L, Offensive, situation, 0.5F, 100, 60, {50, 0, 30}, marked, goal);
        EXPECT_LT(Distance(point, wanted), 1e-3) << fmt::format("{} is not {}", point, wanted);
    };
    expectPoint(TeamBehaviour::Defending, *match().goalNet1, nullptr, {32.144F, 0, 36.75F});
    expectPoint(TeamBehaviour::Attacking, *match().goalNet1, nullptr, {51.548F, 0, 36.75F});
    expectPoint(TeamBehaviour::Defending, *match().goalNet2, nullptr, {67.856F, 0, 23.25F});

    Place(*away().GamePlayers[10], {20, 0, 30});
    // The opponent at (20, 30) is marked from 2 nearer the goal, at (18, 30).
    // MarkOpponentByBallProgress is 0.5, so the result lies halfway between that and the unmarked
    // point: (32.144 + 18) / 2 = 25.072 and (36.75 + 30) / 2 = 33.375.
    expectPoint(TeamBehaviour::Defending, *match().goalNet1, away().GamePlayers[10], {25.072F, 0, 33.375F});
}

TEST_F(TacticsTest, EveryFormationHoldsAFootballShape) {
    for (const Formations formation : Nox_STATICS::formations) {
        for (const TeamBehaviour situation : {TeamBehaviour::Defending, TeamBehaviour::Attacking}) {
            for (const float ballX : {15.0F, 42.0F, 70.0F}) {
                SCOPED_TRACE(fmt::format("{} {} with the ball at {}", formation, situation, ballX));
                const std::vector<Vector3> shape = Shape(formation, Balanced, situation, ballX);
                const auto [back, front] = std::ranges::minmax(shape, {}, &Vector3::x);
                const auto [right, left] = std::ranges::minmax(shape, {}, &Vector3::z);
                EXPECT_THAT(front.x - back.x, testing::AllOf(testing::Gt(18), testing::Lt(40)));
                EXPECT_GT(left.z - right.z, situation == TeamBehaviour::Attacking ? 30 : 20);
                // Comparing with earlier indexes only takes each pair once and never a point with
                // itself, whose distance of 0 would fail.
                for (std::size_t i = 0; i < shape.size(); ++i)
                    for (std::size_t other = 0; other < i; ++other)
                        EXPECT_GT(Distance(shape[i], shape[other]), 2.5F) << i << " and " << other;
            }
        }
    }
}

TEST_F(TacticsTest, EachBolderPresetMovesTheDefenceVisiblyUp) {
    float previous = 0;
    for (const TacticPresetTypes preset : {ParkTheBus, Defensive, CounterAttack, Balanced, HighPressure, Offensive}) {
        const float line = Shape(Formations::_4_4_2, preset, TeamBehaviour::Defending, 42)[1].x;
        // The exchange stores this line for the next round, so each preset is measured against the
        // one listed before it and the first against 0. The order of the list therefore matters.
        EXPECT_GT(line - std::exchange(previous, line), 1) << ToString(preset);
    }
}

TEST_F(TacticsTest, EveryPositioningSetHasASlotForEveryPosition) {
    const IFieldPositioning* sets[] = {FormalPositioning::Current(), KickOffPositioning::Current(),
                                       KickOffPositioning_Starter::Current(), AttackerCornerPositioning::Current(),
                                       DefenderCornerPositioning::Current()};
    for (const IFieldPositioning* set : sets)
        for (const Formations formation : Nox_STATICS::formations)
            for (const Positions position : FormationRules::GetTeamFormation(formation).Positions)
                EXPECT_NO_THROW(set->GetPosition(position)) << ToString(position);
}

TEST_F(TacticsTest, TheComputersManagerAnswersTheScoreOnceASecondAndStaysWithinThePresets) {
    const struct {
        int lead;
        int possession;
        TacticPresetTypes preset;
    } cases[] = {
        {0, 50, Balanced}, {3, 50, CounterAttack}, {-3, 50, HighPressure}, {12, 5, ParkTheBus}, {-12, 100, Offensive}};

    // As his own opponent he sees no gap in strength.
    AIManager::AIManagerHandler manager(true, away(), away());
    const EventLog<TeamChangedTactic> changes;
    match().InterruptRestart();
    for (const auto& [lead, possession, preset] : cases) {
        // Home stays at 12 so that a lead of -12 still makes a score of 0 and not a negative one.
        match().homeTeamScore = 12;
        match().awayTeamScore = 12 + lead;
        statistics().possesioning.TeamPositioning[1] = possession;
        const TacticPresetTypes before = away().Team->TacticPresetType;
        // The score has just changed, but no time has passed since the last run, so this run must
        // leave the preset alone. It is skipped while the preset is still ParameterCount.
        if (before != ParameterCount)
            manager.Run();
        EXPECT_EQ(away().Team->TacticPresetType, before);

        for (int second = 0; second < 2; ++second) {
            RunFor(1);
            manager.Run();
        }
        EXPECT_EQ(away().Team->TacticPresetType, preset);
    }
    // The manager runs twice in each case with the same score, so one event per case shows that an
    // unchanged answer is not announced again.
    EXPECT_EQ(changes.Count(), std::ssize(cases));
}

TEST_F(TacticsTest, EachThreatIsGivenToOneMarkerAndNoKeeperIsMarked) {
    RunUntilStatus(MatchStatus::Playing);
    RunFor(4);
    home().UpdateMarkings(away().GamePlayers);

    std::vector<const PlayerBase*> marked;
    for (const PlayerBase* player : home().GamePlayers) {
        if (const PlayerBase* target = player->MarkingTarget) {
            EXPECT_THAT(target->Markers.Members(), testing::Contains(player));
            EXPECT_THAT(marked, testing::Not(testing::Contains(target)));
            EXPECT_FALSE(target->IsGK());
            marked.push_back(target);
        }
    }
    EXPECT_GE(marked.size(), 4);
}

} // namespace
} // namespace Velmora::Testing
