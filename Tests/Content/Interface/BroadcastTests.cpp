/*
 * Drives the match's on-screen boards through events and reads back the text, sprites and
 * positions they show. Some tests run a real match, while others use BoardsAlone, which announces
 * one and blows the first whistle without starting it, so that goals and clock times can be fed in
 * by hand. The statistics tests write figures straight into the match's statistics and open each
 * pop-up on demand. Many checks depend on elapsed time, because rows and indicators appear and
 * vanish with delays.
 */
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/MatchDetails.h"
#include "Code/MatchEngine/MatchPlayer.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Code/MatchEngine/Statistics/StatisticsManager.h"
#include "Code/MatchEngine/UI/TacticPresenter.h"
#include "Code/MatchEngine/UI/TeamTacticsUI.h"
#include "Code/UI/MatchThemes/BigScorePanel.h"
#include "Code/UI/MatchThemes/LiveScoreboardPanel.h"
#include "Code/UI/MatchThemes/LiveStatistics.h"
#include "Platform/Services/Localization.h"
#include "Platform/Widgets/Image.h"
#include "Tests/Support/PanelsFixture.h"

namespace Velmora::Testing {
namespace {

using namespace MatchEngine::Events;
using namespace UI::MatchThemes;
using MatchEngine::MatchManager;
using testing::ElementsAre;
using testing::IsEmpty;
using UI::Events::InfoboardEvent;
using enum StatisticsType;

class Broadcast : public PanelsFixture {
protected:
    void StartMatch() {
        AnnounceMatch().StartMatch();
        AwaitKickOff();
    }

    /// The boards with their scorer rows made, but no match behind them.
    BigScorePanel& BoardsAlone() {
        AnnounceMatch();
        RunFor(2);
        EventManager::Trigger(FirstWhistleEvent{});
        return The<BigScorePanel>();
    }

    // The scorer is made up for the event and has nothing but a name, so these goals need no real
    // player.
    static void Score(bool away, const std::string& name, int minute) {
        const auto scorer = std::make_shared<PlayerEntry>();
        scorer->Name = name;
        EventManager::Trigger(GoalScoredEvent(away, scorer, minute));
    }

    static std::vector<std::string> ShownScorers(const SceneObject& holder) {
        std::vector<std::string> rows;
        // Rows that are hidden, themselves or through a parent, are skipped, so the result is what
        // a viewer would see, in the order of the children.
        for (auto* row : holder.GetAllInChildren<UI::Events::ScoreboardScorerMember>())
            if (row->Object().IsActiveInHierarchy())
                rows.push_back(row->scorerNameText->text() + " " + row->minuteText->text());
        return rows;
    }

    static std::string ScoreOn(const UI::ScoreboardPanel& board) {
        return board.homeScoreText->text() + "-" + board.awayScoreText->text();
    }

    static float XOf(const SceneObject& widget) { return PlacementOf(widget).ScreenBounds().Center().x; }

    /// "label: home, away", each side led by its player where one is shown; empty when the pop-up declines.
    static std::string PopUp(StatisticsType type) {
        auto& panel = The<LiveStatistics>();
        if (!panel.OpenStatistics(type))
            return {};
        const auto side = [&](int index) {
            const LiveStatistics::Team& team = panel.sides[index];
            const std::string& name = team.generalFace.playerName->text();
            // The name is cut after its first space, so one that begins with "5 " and a figure of
            // 2.5 give "#5 2.5". A name without a space gives nothing after the sign, because npos
            // plus one wraps round to 0.
            return (team.faceHolder->IsActive() ? "#" + name.substr(0, name.find(' ') + 1) : "") + team.stats->text();
        };
        return fmt::format("{}: {}, {}", panel.infoText->text(), side(0), side(1));
    }
};

TEST_F(Broadcast, TheBoardsFollowARealMatch) {
    StartMatch();
    MatchManager& match = *MatchManager::Current();
    auto& live = The<LiveScoreboardPanel>();
    auto& big = The<BigScorePanel>();
    EXPECT_TRUE(live.IsActive() && big.IsActive() && The<LiveStatistics>().IsActive());
    EXPECT_EQ(live.homeTeamName->text() + " " + ScoreOn(live) + " " + live.awayTeamName->text(),
              "BRAZIL 0-0 NEW ZEALAND");
    EXPECT_NE(live.homeTeamFlag->sprite, live.awayTeamFlag->sprite);
    EXPECT_TRUE(live.homeTeamColors->material && live.awayTeamColors->material);

    // The big board is up at kick-off. Waiting until it has gone means that its return can only
    // come from the goal.
    RunUntil([&] { return match.MatchFlags == MatchEngine::MatchStatus::Playing && !big.IsActive(); });
    // The minute is rounded up, as in football: a goal at 0.2 minutes is shown as 1'. It is read
    // before the goal is triggered, as the clock runs on afterwards.
    const int minute = static_cast<int>(std::ceil(match.minutes()));
    const bool isAwayGoal = match.IsAwayGoal(true);
    // Player ids run on from one team to the other, so the remainder by 11 gives the place within
    // the team: id 13 is index 2.
    const int scorerId = match.GoalScorer(isAwayGoal)->MatchPlayer->Player->id;
    const std::string scorer =
        (isAwayGoal ? MatchManager::CurrentMatchDetails()->awayTeam : MatchManager::CurrentMatchDetails()->homeTeam)
            ->Players[scorerId % 11]
            ->Name;
    EventManager::Trigger(GoalEvent(true));
    RunUntil([&] { return !ShownScorers(*big.awayScorerHolder).empty(); }, 15);
    EXPECT_THAT(ShownScorers(*big.awayScorerHolder), ElementsAre(fmt::format("{} {}'", scorer, minute)));
    EXPECT_THAT(ShownScorers(*big.homeScorerHolder), IsEmpty());

    // The pop-up has to close before it is awaited, or one that is already open would end the next
    // wait at once.
    RunUntil([] { return !The<LiveStatistics>().IsActive(); });
    RunUntil(IsOpen<LiveStatistics>, 60);
    EXPECT_EQ(ScoreOn(live), fmt::format("{}-{}", match.homeTeamScore, match.awayTeamScore));
    EXPECT_EQ(ScoreOn(big), ScoreOn(live));
    // The conversion stops at the colon, so only the minutes are compared.
    EXPECT_EQ(std::stoi(live.timeCounter->text()), static_cast<int>(match.minutes()));

    EventManager::Trigger(FinalWhistleEvent(nullptr, nullptr));
    EXPECT_TRUE(big.IsActive());
    EXPECT_FALSE(live.IsActive() || The<LiveStatistics>().IsActive());
    EXPECT_THAT(Localization::MissingStrings(), IsEmpty());
}

TEST_F(Broadcast, TheClockShowsWholeSeconds) {
    BoardsAlone();
    // The seconds are cut off, not rounded: 0.99 of a minute is 59.4 seconds and shows as 59,
    // never as 60.
    for (const auto& [minutes, clock] : {std::pair(0.0F, "00:00"), {12.5F, "12:30"}, {90.99F, "90:59"}}) {
        EventManager::Trigger(GameTimeEvent(minutes));
        EXPECT_EQ(The<LiveScoreboardPanel>().timeCounter->text(), clock);
    }
}

TEST_F(Broadcast, ScorersComeOneByOneAndStayKnownUntilTheNextMatch) {
    BigScorePanel& big = BoardsAlone();
    Score(false, "Ana", 12);
    Score(false, "Bo", 37);
    // The second round shows that hiding the board loses no scorer, doubles none, and starts the
    // one-by-one reveal afresh.
    for (int showing = 0; showing < 2; ++showing) {
        EventManager::Trigger(InfoboardEvent{});
        RunFor(0.3F);
        EXPECT_THAT(ShownScorers(*big.homeScorerHolder), ElementsAre("Ana 12'"));
        RunFor(0.2F);
        EXPECT_THAT(ShownScorers(*big.homeScorerHolder), ElementsAre("Ana 12'", "Bo 37'"));
        // A null event hides the board again.
        EventManager::Trigger<InfoboardEvent>(nullptr);
        RunFor(1);
    }

    // Announcing a match again empties both the scorers and the scores, so only the dash between
    // the two blank texts is left.
    EventManager::Trigger(*The<UpcomingMatchPanel>().Announced());
    EventManager::Trigger(InfoboardEvent{});
    RunFor(1);
    EXPECT_THAT(ShownScorers(*big.homeScorerHolder), IsEmpty());
    EXPECT_EQ(ScoreOn(big), "-");
}

TEST_F(Broadcast, EachTeamTakesItsCrestScoreAndScorersToTheOtherEnd) {
    BigScorePanel& big = BoardsAlone();
    Score(false, "Ana", 12);
    Score(false, "Bo", 37);
    Score(true, "Cy", 40);
    const auto homeCrest = big.homeTeamLogo->sprite;
    big.invertSide();
    // Goals after the switch still go by team and not by end: the away side's one goal becomes
    // three, and the home side keeps its two.
    Score(true, "Cy", 50);
    Score(true, "Cy", 60);

    EXPECT_EQ(big.homeTeamName->text() + " " + ScoreOn(big), "BRAZIL 2-3");
    // The crest is followed by its sprite, which must now be in the other image, while names,
    // scores and scorer lists are followed by their place on the screen.
    EXPECT_EQ(big.awayTeamLogo->sprite, homeCrest);
    EXPECT_GT(XOf(big.homeTeamName->Object()), XOf(big.awayTeamName->Object()));
    EXPECT_GT(XOf(big.homeScoreText->Object()), XOf(big.awayScoreText->Object()));
    EXPECT_GT(XOf(*big.homeScorerHolder), XOf(*big.awayScorerHolder));
}

TEST_F(Broadcast, TheFiftyFirstGoalCountsWithoutARow) {
    BigScorePanel& big = BoardsAlone();
    for (int goal = 1; goal <= 51; ++goal)
        Score(true, "Cy", goal);
    EventManager::Trigger(InfoboardEvent{});
    // Rows come one at a time, so all 50 need these seconds to appear. The goal beyond them must
    // still raise the score.
    RunFor(12);
    EXPECT_EQ(ScoreOn(big), "0-51");
    EXPECT_THAT(ShownScorers(*big.awayScorerHolder),
                testing::AllOf(testing::SizeIs(50), testing::Not(testing::Contains("Cy 51'"))));
}

TEST_F(Broadcast, EachLiveStatisticTellsItsFiguresOnceThereIsSomethingToTell) {
    StartMatch();
    MatchEngine::StatisticsManager& figures = *MatchManager::Statistics();
    // One side alone has figures here, and that is not enough: apart from the rating, the pop-ups
    // listed below must decline.
    figures.shooting.Attempts = {3, 0};
    figures.runningDistance.PlayerDistances[4] = 250;
    for (const StatisticsType type : {TeamAttempts, TeamPassing, PlayerBestRunDistance, PlayerBestDribblingDistance,
                                      PlayerAttemps, PlayerPassing, PlayerBallWinning, TeamBallWinning, TeamBallLosing})
        EXPECT_EQ(PopUp(type), "") << EnumName(type);
    // The rating opens even so. The 250 of player 4 becomes 2.5 for number 5, and the away side,
    // with no figures, is led by its first player at 0.
    EXPECT_EQ(PopUp(PlayerRating), "Rating: #5 2.5, #1 0");

    figures.possesioning.TeamPositioning = {55, 45};
    figures.shooting.Attempts = {3, 1};
    figures.shooting.AttemptsOnTarget = {2, 0};
    // Keys are player ids, with 11 and above for the away side, and the number shown is the
    // remainder by 11 plus one. Id 9 beats id 8 despite fewer attempts, because one of its two was
    // on target: "#10 1/2". Id 21 has none on target and gives "#11 0/1".
    figures.shooting.PlayerAttempt = {{8, 3}, {9, 2}, {21, 1}};
    figures.shooting.PlayerAttemptOnTarget = {{9, 1}};
    figures.passing.Passes = {20, 9};
    figures.passing.SuccesfulPasses = {15, 4};
    // Completed passes decide, not attempted ones: id 5 with 4 of 4 goes ahead of id 2 with 2 of
    // 6.
    figures.passing.PlayerPassing = {{2, 6}, {5, 4}, {12, 1}};
    figures.passing.PlayerSuccesfulPasses = {{2, 2}, {5, 4}};
    // One unit is ten metres. 1234 is written as 12.34 KM, while 42 stays under a kilometre and is
    // written as 420 METERS.
    figures.runningDistance.TeamDistances = {1234, 42};
    figures.runningDistance.PlayerDistances[13] = 100;
    // Ids 7 and 8 are level, and the lower one is shown, as number 8.
    figures.dribbling.PlayerDribbling = {{7, 10}, {8, 10}, {20, 31}};
    figures.ballWinning.Winnings = {0, 2};
    figures.ballWinning.PlayerBallWinning = {{3, 1}, {14, 2}};
    figures.ballLosing.Losing = {2, 0};

    const std::pair<StatisticsType, const char*> expected[] = {
        {TeamPossession, "Possession: %55, %45"},
        {TeamAttempts, "Attempts: 3 / 2, 1 / 0"},
        {TeamPassing, "Passes: 15/20, 4/9"},
        {TeamRunDistance, "Distance: 12.34 KM, 420 METERS"},
        {PlayerBestRunDistance, "Distance: #5 2.5 KM, #3 1 KM"},
        {PlayerBestDribblingDistance, "Best Dribblers: #8 100 METERS, #10 310 METERS"},
        {PlayerAttemps, "Most Attempts: #10 1/2, #11 0/1"},
        {PlayerPassing, "Best Passers: #6 4/4, #2 0/1"},
        {PlayerBallWinning, "Best Ball Winners: #4 1, #4 2"},
        {TeamBallWinning, "Balls Won: 0, 2"},
        {TeamBallLosing, "Balls Lost: 2, 0"},
    };
    for (const auto& [type, text] : expected)
        EXPECT_EQ(PopUp(type), text);
}

TEST_F(Broadcast, ThePickEndsAndTakesTurnsHoweverFewTypesThereAre) {
    StartMatch();
    MatchManager::Current()->MatchFlags = MatchEngine::MatchStatus::Playing;
    auto& panel = The<LiveStatistics>();
    // One type weighs a hundred times the other, so a plain weighted draw would repeat it again
    // and again. The check for equal neighbours proves that the two take turns all the same.
    panel.options = {{TeamPossession, 100}, {PlayerRating, 1}};
    std::vector<std::string> labels;
    for (int roll = 0; roll < 1000; ++roll)
        if (panel.CheckStatistics())
            labels.push_back(panel.infoText->text());
    EXPECT_NEAR(labels.size(), 210, 50);
    EXPECT_EQ(std::ranges::adjacent_find(labels), labels.end());

    // With nothing to choose from, the pick has to give up and return false instead of searching
    // on.
    panel.options.clear();
    for (int roll = 0; roll < 100; ++roll)
        EXPECT_FALSE(panel.CheckStatistics());
}

TEST_F(Broadcast, ATacticIndicatorEndsOnTheLastChangeAndHidesFourSecondsAfterIt) {
    AnnounceMatch().BrenicStartMatch(nullptr, nullptr);
    AwaitKickOff();
    // This lets any indicator from the kick-off disappear, so that the one checked below comes
    // from the presses.
    RunFor(4);
    MatchEngine::UI::TacticPresenter& home = *The<MatchEngine::UI::TeamTacticsUI>().homeTacticPresenter;
    ASSERT_FALSE(home.IsActive());

    // Three quick changes overlap, and the indicator must settle on the last: its text, full
    // opacity and the first of the stops.
    Press({Control::DpadLeft, Control::DpadLeft, Control::DpadLeft});
    RunFor(3.4F);
    EXPECT_EQ(CanvasGroup::AlphaOf(home.tacticText->Object()), 1);
    EXPECT_EQ(home.tacticText->text(), "Park the Bus");
    EXPECT_EQ(home.GetPosition().x, home.xPoints[0]);
    // Together with the 3.4 seconds before, this makes 3.9, and the rest of the four seconds
    // passes during the presses.
    RunFor(0.5F);
    EXPECT_FALSE(home.IsActive());
}

} // namespace
} // namespace Velmora::Testing
