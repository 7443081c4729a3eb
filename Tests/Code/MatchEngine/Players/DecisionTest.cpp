/*
 * Checks how a player settles on a behaviour in each decision cycle, what the list of each role
 * holds and who goes for the ball. The cycle tests use a substitute player whose behaviours merely
 * record being asked, so a string such as "bC" gives the order of the questions and shows which
 * behaviour was already active. The chasing tests use the real players: they fix the number of
 * chasers, lay out exact distances to the ball and then ask for each verdict.
 */
#include "Code/MatchEngine/Players/Behaviours/BallChasingBehaviour.h"
#include "Code/MatchEngine/Tactics/TeamTactics.h"
#include "Tests/Code/MatchEngine/Players/DrillFixture.h"

namespace Velmora::Testing {
namespace {

using Players::Behaviours::BallChasingBehaviour;
using Verdict = BallChasingBehaviour::BallChasingResult;
using testing::ElementsAre;

/// Notes each time that it is asked: its letter, in upper case when it is already active.
struct Scripted : BaseBehaviour {
    Scripted(char letter, std::string& asked) : letter(letter), asked(&asked) {}

    bool Behave(bool isAlreadyActive) override {
        *asked += isAlreadyActive ? static_cast<char>(std::toupper(letter)) : letter;
        return acts;
    }

    char letter;
    // Points into the ScriptedPlayer that owns the list, so that its behaviours all write into one
    // record. The string has to outlive them.
    std::string* asked;
    bool acts = false;
};

// A type of its own gives the third behaviour a name by which ActivateBehaviour can find it; the
// other two share theirs.
struct Summoned : Scripted {
    using Scripted::Scripted;
};

class ScriptedPlayer : public PlayerBase {
public:
    using PlayerBase::PlayerBase;

    const BehaviourList& Behaviours() override { return list; }
    // Turns the letter into a place in the list, 'a' to 0 and 'c' to 2, so no other letters are
    // valid.
    Scripted& operator[](char letter) const { return static_cast<Scripted&>(list[letter - 'a']); }

    /// Who was asked in one decision cycle.
    std::string Decide(float time) {
        ProcessBehaviours(time);
        // Empties the record as it is read, so that each call reports its own cycle.
        return std::exchange(asked, {});
    }

private:
    // The list below keeps this string's address. A player copied or moved elsewhere would still
    // write into the old one.
    std::string asked;
    BehaviourList list{Scripted('a', asked), Scripted('b', asked), Summoned('c', asked)};
};

class DecisionTest : public DrillFixture {
protected:
    // Builds the player directly in the caller's variable, with no move, which keeps the addresses
    // inside him valid. The level is set on the home team, so it also holds for whoever is built
    // later in the same test.
    static ScriptedPlayer Substitute(AILevel level = AILevel::Legendary) {
        home().Team->AILevel = level;
        return {&home(), Home(5).MatchPlayer, nullptr};
    }

    static void WantChasers(float count) {
        auto& tactics = home().Team->TeamTactics->managerTactics;
        // The edits go into a copy that the team is switched to, not into the object it held
        // before.
        const auto edited = std::make_shared<Tactics::ManagerTactics>(*tactics);
        tactics = edited;
        // Each preset and situation gets the same number, so it does not matter which of them is
        // in force.
        for (auto& preset : edited->Presets.Entries)
            for (auto& situation : preset.Val.behaviours.Entries)
                situation.Val.howManyPlayersWillChaseTheBall = AnimationCurve::Constant(count);
        // With both additions at zero the verdicts can be worked out from the plain distances.
        settings().BallChasingChaserToBallDistanceAdditionCurve = AnimationCurve::Constant(0);
        settings().BallChasingDistanceGKAddition = 0;
    }

    /// Stands the home side's slots from `first` on that far from a still ball, and gives each one's verdict.
    static std::vector<Verdict> Verdicts(std::vector<float> distances, int first = 1) {
        const Vector3 spot{2, 0, 10};
        match().PlaceBall(spot);
        for (int slot = first; const float distance : distances)
            Stand(Home(slot++), spot + Vector3(0, 0, distance));
        // Unless he takes part himself, the keeper waits 49 metres from the ball.
        if (first > 0)
            Stand(Home(0), {2, 0, 59});

        // Asked after everyone is in place, because each verdict depends on the distances of the
        // others.
        std::vector<Verdict> verdicts;
        for (int slot = first; slot < first + std::ssize(distances); ++slot)
            verdicts.push_back(Home(slot).FindBehaviour<BallChasingBehaviour>()->AmITheChaser().result);
        return verdicts;
    }
};

TEST_F(DecisionTest, TheFirstBehaviourThatActsIsKeptForAFifthOfASecond) {
    ScriptedPlayer player = Substitute();
    EXPECT_EQ(player.Decide(1), "abc");

    player['b'].acts = true;
    EXPECT_EQ(player.Decide(1), "ab");
    player['a'].acts = true;
    // At 1.19 the choice made at 1 still holds, so b alone is asked although a is now willing. At
    // 1.21 the fifth of a second is over and the list is tried from the top.
    EXPECT_EQ(player.Decide(1.19F), "B");
    EXPECT_EQ(player.Decide(1.21F), "a");

    player['a'].acts = false;
    // An active behaviour that declines uses up its cycle; the others get their turn in the next
    // one.
    EXPECT_EQ(player.Decide(1.22F), "A");
    EXPECT_EQ(player.Decide(1.23F), "ab");
}

TEST_F(DecisionTest, ABehaviourCalledByNameStaysAndAForcedOneOverridesIt) {
    ScriptedPlayer player = Substitute();
    player['a'].acts = player['c'].acts = true;
    // Although a is willing and stands earlier in the list, the summoned behaviour still holds at
    // time 1000. The unknown name changes nothing.
    player.ActivateBehaviour("Summoned");
    player.ActivateBehaviour("Unknown");
    EXPECT_EQ(player.Decide(1000), "C");

    player['b'].ForceBehaviour = true;
    // While a behaviour is forced, the unforced ones are not asked, and the forced ones are tried
    // in list order. b declines, so in the next cycle c follows; its capital shows that it stayed
    // active throughout.
    EXPECT_EQ(player.Decide(1001), "b");
    player['c'].ForceBehaviour = true;
    EXPECT_EQ(player.Decide(1002), "bC");

    // Taking the ball drops both the active behaviour and the forced ones, so the list starts
    // again at a.
    player.OnBallHold();
    EXPECT_EQ(player.Decide(1003), "a");
}

TEST_F(DecisionTest, LowerLevelsSkipMoreTicks) {
    const std::pair<AILevel, int> cases[] = {
        {AILevel::Amateur, 400},     {AILevel::SemiPro, 1100},   {AILevel::Professional, 1500},
        {AILevel::WorldClass, 1900}, {AILevel::Legendary, 2000},
    };
    for (const auto& [level, expected] : cases) {
        ScriptedPlayer player = Substitute(level);
        int decisions = 0;
        // Nothing ever acts, so no choice is kept and a tick that is not skipped leaves a record
        // that is not empty. Amateur decides in about 400 of 2000 ticks, one in five.
        for (int tick = 0; tick < 2000; ++tick)
            decisions += !player.Decide(1).empty();
        // If the ticks are independent draws, the widest spread is SemiPro's, about 22, so 65
        // allows roughly three standard deviations. Legendary skips none and gets no leeway.
        EXPECT_NEAR(decisions, expected, level == AILevel::Legendary ? 0 : 65) << ToString(level);
    }
}

TEST_F(DecisionTest, EveryRoleEndsWithItsPositioningAndCanBeSentForTheBall) {
    using enum Positions;
    const struct {
        Positions position;
        std::size_t count;
        std::string_view last;
    } roles[] = {
        {GK, 9, "GKShieldBehaviour"},
        {RB, 49, "DefensiveTacticalPositioningBehaviour"},
        {CB_L, 50, "DefensiveTacticalPositioningBehaviour"},
        {DMF_R, 50, "TacticalPositioningBehaviour"},
        {CM, 48, "TacticalPositioningBehaviour"},
        {LMF, 52, "TacticalPositioningBehaviour"},
        {AMF, 51, "TacticalPositioningBehaviour"},
        {LW, 52, "TacticalPositioningBehaviour"},
        {ST_R, 50, "TacticalPositioningBehaviour"},
    };
    for (const auto& [position, count, last] : roles) {
        SCOPED_TRACE(ToString(position));
        const auto record = std::make_shared<MatchPlayer>(1, Home(5).MatchPlayer->Player, position);
        const auto player = home().CreateBasePlayer(record, home().brenicTeam);
        const BehaviourList& list = player->Behaviours();
        // Has to stop the test on a mismatch, because the last entry is looked up by this count.
        ASSERT_EQ(list.size(), count);
        EXPECT_EQ(list[0].Name(), position == GK ? "GKGoalKick" : "InputTackleBehaviour");
        EXPECT_EQ(list[count - 1].Name(), last);

        player->ActivateBehaviour("PassAndRunBehaviour");
        // Keepers and CM have no such behaviour in their lists, so the call leaves them with
        // nothing active.
        EXPECT_EQ(player->ActiveBehaviour == nullptr, position == GK || position == CM);
        player->ActivateBehaviour("BallChasingWithoutCondition");
        EXPECT_EQ(player->ActiveBehaviour->Name(), "BallChasingWithoutCondition");
    }
}

TEST_F(DecisionTest, EachFurtherChaserMustBeWithinTenMetresMore) {
    using enum Verdict;
    WantChasers(2);
    EXPECT_THAT(Verdicts({8, 25, 30}), ElementsAre(ChaserTrue, None, None));
    EXPECT_THAT(Verdicts({15, 8, 28}), ElementsAre(SecondaryChaser, ChaserTrue, None));

    Home(2).SetCaughtInOffside(true);
    // The player at 8 metres is left out for offside. The one at 15 becomes the nearest, and 19 is
    // within the new limit of 25.
    EXPECT_THAT(Verdicts({15, 8, 19}), ElementsAre(ChaserTrue, None, SecondaryChaser));
}

TEST_F(DecisionTest, TheKeeperChasesOnlyWhenNearestAndNobodyCountsOnHim) {
    using enum Verdict;
    WantChasers(2);
    // The keeper at 5 metres goes, yet the outfielder at 8 is told the same, since the others
    // reckon without the keeper.
    EXPECT_THAT(Verdicts({5, 8, 15}, 0), ElementsAre(ChaserTrue, ChaserTrue, SecondaryChaser));
    EXPECT_THAT(Verdicts({8, 5, 15}, 0), ElementsAre(None, ChaserTrue, SecondaryChaser));
}

TEST_F(DecisionTest, InHisOwnHalfAChaserWhoIsOutrunTakesCare) {
    WantChasers(1);
    const auto verdictAgainstRivalAt = [&](float distance) {
        Verdicts({8});
        Stand(Away(5), Flat(ball().Position()) + Vector3(distance, 0, 0));
        RunFrames(1);
        Away(0).ResetBehaviours();
        Away(5).ActivateBehaviour("BallChasingBehaviour");
        // The answer is dropped: the call is made for what it leaves in the rival's active
        // behaviour before the home player is asked.
        Away(5).ActiveBehaviourAs<BallChasingBehaviour>()->AmITheChaser();
        return Home(1).FindBehaviour<BallChasingBehaviour>()->AmITheChaser();
    };

    EXPECT_EQ(verdictAgainstRivalAt(5).result, Verdict::ChaserTrueButCaution);
    const auto ahead = verdictAgainstRivalAt(11);
    EXPECT_EQ(ahead.result, Verdict::ChaserTrue);
    // The rival's 11 metres less his own 8.
    EXPECT_NEAR(ahead.margin, 3, 0.05F);
}

} // namespace
} // namespace Velmora::Testing
