/*
 * Starts, replaces, breaks off and pauses whole matches through the loader, and checks what each
 * leaves behind. Start builds a request for two teams from the database and returns the loader's
 * task, which a test either awaits or keeps open to act during the load. Stored settings and
 * shared assets feed the same path, so the tests change them before they start a match. The
 * longest test unloads matches at awkward moments and compares the subscriptions and components
 * that remain.
 */
#include "Code/MatchEngine/MatchEngineLoader.h"

#include "Code/Database/DatabaseService.h"
#include "Code/GameInput.h"
#include "Code/MatchEngine/MatchPause.h"
#include "Code/MatchEngine/Tactics/PlayableFormations.h"
#include "Code/UI/Events/UIEvents.h"
#include "Platform/Services/StoredSettings.h"
#include "Tests/Support/MatchFixture.h"

namespace Velmora::Testing {
namespace {

using UserTeam = MatchCreateRequest::UserTeam;
using testing::HasSubstr;

class MatchEngineLoaderTest : public MatchFixture {
protected:
    static MatchEngineLoader& loader() { return *MatchEngineLoader::Current(); }

    // The opponent's level is SemiPro on purpose: it differs from the Legendary expected of the
    // user's side, so the two cannot be confused.
    static Task<> Start(UserTeam userTeam = UserTeam::None) {
        MatchCreateRequest request(*DatabaseService::LoadTeam(Nox_STATICS::TEAMS::GHANA),
                                   *DatabaseService::LoadTeam(Nox_STATICS::TEAMS::PERU));
        request.userTeam = userTeam;
        request.aiLevel = AILevel::SemiPro;
        return loader().StartMatchEngine(UpcomingMatchEvent(request), false, true);
    }
};

TEST_F(MatchEngineLoaderTest, TheUsersSidePlaysAtItsBestAndKeepsItsTactic) {
    StoredSettings::SetString("PLAYER_FORMATION", "_5_4_1");
    game.Await(Start(UserTeam::Away));
    EXPECT_EQ(match().UserTeam(), &away());
    EXPECT_EQ(away().Team->AILevel, AILevel::Legendary);
    EXPECT_EQ(home().Team->AILevel, AILevel::SemiPro);
    // The stored PLAYER_FORMATION goes to the home side even though the user plays away.
    EXPECT_EQ(home().Team->Formation, Formations::_5_4_1);
    EXPECT_EQ(GameInput::ActiveMap(), GameInput::MatchEngineMap);

    // Nine goals down, a computer side would change its tactic. The user's side must stay
    // Balanced, while the leading home side has to step down within 1.5 s, which proves that the
    // automatic change was running.
    match().homeTeamScore = 9;
    RunUntilStatus(MatchStatus::Playing);
    RunFor(1.5F);
    EXPECT_EQ(away().Team->TacticPresetType, TacticPresetTypes::Balanced);
    EXPECT_LT(home().Team->TacticPresetType, TacticPresetTypes::Balanced);
}

TEST_F(MatchEngineLoaderTest, AStoredFormationThatNamesNonePlaysAs433) {
    // Neither an unknown shape nor the name ParametersCount may get through as a formation. Both
    // sides fall back separately.
    StoredSettings::SetString("PLAYER_FORMATION", "_9_9_9");
    StoredSettings::SetString("OPPONENT_FORMATION", "ParametersCount");
    game.Await(Start());
    EXPECT_EQ(home().Team->Formation, Formations::_4_3_3);
    EXPECT_EQ(away().Team->Formation, Formations::_4_3_3);
}

TEST_F(MatchEngineLoaderTest, AFailedStartSaysSoClosesTheLoadingScreenAndLetsANewOneWork) {
    const EventLog<UI::Events::BigLoadingEvent> loadingScreen;
    // A reference into the shared asset, so the lost path stays in force for later starts until it
    // is put back below.
    auto& tactics = Tactics::PlayableFormations::Current()->Formations.Entries[ToInt(Formations::_4_3_3)].Val;
    const std::string path = std::exchange(tactics.path, "Tactics/Lost");
    game.Await(Start());
    // Taking the errors out leaves the log empty, so the expected failure does not mix with errors
    // from the second start.
    EXPECT_THAT(std::exchange(log.errors, {}), testing::Contains(HasSubstr("could not be started")));
    // The loading screen is closed by an event without a payload, which the log counts separately.
    EXPECT_EQ(loadingScreen.emptyCount, 1);
    EXPECT_FALSE(loader().isLoading() || loader().isLoaded() || MatchManager::Current());

    tactics.path = path;
    StartPlay();
    EXPECT_EQ(MatchManager::AllPlayers().size(), 22);
}

TEST_F(MatchEngineLoaderTest, AStartIsIgnoredWhileLoadingAndReplacesALoadedMatch) {
    const EventLog<MatchInitializationCompletedEvent> created;
    // Not awaited yet, so the second Start meets a load in progress. It returns a finished task at
    // once, and a single match is created.
    const Task<> first = Start();
    EXPECT_TRUE(Start().IsDone());
    game.Await(first);
    EXPECT_EQ(created.Count(), 1);

    const Ref<PlayerBase> oldPlayer = home().GamePlayers[0];
    game.Await(Start());
    EXPECT_EQ(created.Count(), 2);
    // The reference turns null once its player is destroyed, which shows that the old match was
    // removed and not just hidden.
    EXPECT_FALSE(oldPlayer);
    RunUntilStatus(MatchStatus::Playing);
}

TEST_F(MatchEngineLoaderTest, LeavingAtAnyMomentLeavesNothingBehind) {
    // Cuts the kick-off short, so that the situations below begin in open play and not in the
    // count before it.
    const auto play = [] {
        match().MatchFlags = MatchStatus::Playing;
        match().InterruptRestart();
        ClearPitch();
    };
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"kick-off count", [] {}},
        {"tackle",
         [&] {
             play();
             Place(*away().GamePlayers[5], home().GamePlayers[5]->Position() + Vector3(1.5F, 0, 0));
             ball().Hold(*home().GamePlayers[5]);
             away().GamePlayers[5]->Tackle(ball());
         }},
        {"foul",
         [&] {
             play(), match().Foul(FoulType::Foul, {30, 0, 20}, away(), Positions::ParametersCount);
         }},
        {"corner", [&] { play(), match().Corner(2); }},
        {"celebration",
         [&] {
             // The ball is sent at 20 m/s toward the left goal from a metre in front of its line,
             // so the goal falls at once and the celebration is running when the match is
             // unloaded.
             play(), SendBall(away().GamePlayers[9], {1, 0.3F, 30}, {-20, 0, 0});
         }},
        {"half time", [&] { play(), match().finishFirstTime(); }},
    };

    std::optional<std::pair<std::size_t, std::size_t>> inTheMenu;
    for (const auto& [name, begin] : moments) {
        // The delays place the unloading at different stages of each sequence. Six moments and
        // four delays make 24 matches.
        for (const float seconds : {0.1F, 1.2F, 2.2F, 5.3F}) {
            SCOPED_TRACE(fmt::format("{} after {} s", name, seconds));
            StartMatch({.userTeam = UserTeam::Home});
            begin();
            RunFor(seconds);
            game.UnloadMatch();

            // Opened after the unloading, so that a kick-off or whistle heard in the next five
            // seconds can only come from a leftover timer or task.
            const EventLog<KickOffEvent> kickOffs;
            const EventLog<RefereeShortWhistleEvent> whistles;
            RunFor(5);
            EXPECT_EQ(kickOffs.Count() + whistles.Count(), 0);
            EXPECT_FALSE(MatchManager::Current() || MatchManager::Statistics());
            EXPECT_EQ(GameInput::ActiveMap(), GameInput::UIMap);

            // The two logs above are subscribed as well, but they are there in each round and so
            // do not disturb the comparison.
            const std::pair now{EventManager::SubscriptionCount(), Scenes::Components().size()};
            // In the first round there is no earlier value, so the counts are compared with
            // themselves.
            EXPECT_EQ(now.first, inTheMenu.value_or(now).first) << "subscriptions pile up";
            // Subscriptions must match exactly, while components may exceed the first round by 20.
            // A leak in each match would pass that limit over the 24 rounds.
            EXPECT_LE(now.second, inTheMenu.value_or(now).second + 20) << "objects pile up";
            // Keeps the counts of the first round for good. Storing the latest ones instead would
            // let a slow leak through.
            inTheMenu = inTheMenu.value_or(now);
        }
    }
    StartPlay();
}

TEST_F(MatchEngineLoaderTest, PausingOpensAndClosesThePanelButStopsNothing) {
    StartPlay();
    const EventLog<MatchPauseEvent> pauses;
    MatchPause::Pause();
    RunFor(0.5F);
    EXPECT_TRUE(MatchPause::IsPaused());
    // The match clock has gone on although IsPaused() is true, so code that must stand still
    // during a pause has to check that flag itself.
    EXPECT_GT(match().minutes(), 0.3F);

    MatchPause::Pause();
    EXPECT_FALSE(MatchPause::IsPaused());
    // Pause() toggles: opening sends an event with a payload, closing sends one without, and each
    // is counted once.
    EXPECT_EQ(pauses.Count(), 1);
    EXPECT_EQ(pauses.emptyCount, 1);
}

} // namespace
} // namespace Velmora::Testing
