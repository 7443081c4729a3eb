/*
 * Lines up both sides and the officials for a kick-off and counts down to it.
 * PrePositionTeamsForKickOff places everybody and starts StartKickoffCounter without waiting for
 * it. After two delays the counter triggers KickOffEvent, whose handler KickOff changes the
 * status. A countdown compares restartNumber after each delay to learn whether another stoppage
 * has replaced it.
 */
#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/Players/Referee/AbstractReferee.h"
#include "Code/MatchEngine/Statistics/StatisticsManager.h"
#include "Code/UI/Events/UIEvents.h"

namespace Velmora::MatchEngine {

namespace {

constexpr Vector3 KickerOffset{0, 0, 1};
constexpr Vector3 RefereeOffset{0, 0, 10};

void PlaceReferee(AbstractReferee& referee, Vector3 spot, Vector3 lookAt) {
    referee.InstantStop();
    // The half-time walk-off gives the officials colliders, which must not outlast it.
    referee.PlayerController->SetIsPhysicsEnabled(false);
    referee.PlayerController->SetInstantPosition(spot);
    GameTeam::lookToBall(lookAt, referee);
}

} // namespace

void MatchManager::PrePositionTeamsForKickOff(bool halfTime, GameTeam* scorerTeam) {
    Log::Info("[MatchManager] PrePositionTeamsForKickOff");
    InterruptRestart();
    ClearRestartState();
    ResetOffsides();
    PlaceRefereesForKickOff();
    whichTeamStarted = 1;

    // Runs when an even half begins. It must come before the line-up, because GoalOf then has to
    // return each side's new goal.
    if (halfTime && !IsOddHalf())
        std::swap(goalNet1, goalNet2);

    // Without a scorer the side at x = 0 kicks off: home in the first half, away in the second.
    const GameTeam& kickers = scorerTeam ? OpponentOf(*scorerTeam) : LeftEndTeam();
    GameTeam& firstToLineUp = scorerTeam ? *scorerTeam : *GameTeam1;
    for (GameTeam* team : {&firstToLineUp, &OpponentOf(firstToLineUp)}) {
        if (team == &kickers)
            team->PrePositionForOffensiveKickOff(fieldEndX, fieldEndY, GoalOf(*team), KickerOffset, Positions::GK);
        else
            team->PrePositionDefensiveKickOff(fieldEndX, fieldEndY, GoalOf(*team));
    }

    for (PlayerBase* player : AllPlayers())
        player->PlayerController->SetIsPhysicsEnabled(true);
    Statistics()->ResetPositions();
    StartKickoffCounter();
}

/// Each linesman starts on the touchline that he runs along.
void MatchManager::PlaceRefereesForKickOff() {
    // Whole-number division: a length of 105 gives x = 52 for the linesmen, while CentreSpot has
    // 52.5.
    const Vector3 nearSpot(fieldEndX / 2, 0, 0);
    const Vector3 farSpot(fieldEndX / 2, 0, fieldEndY);
    PlaceReferee(*referees[0], nearSpot, farSpot);
    PlaceReferee(*referees[1], CentreSpot() + RefereeOffset, ball->Position());
    PlaceReferee(*referees[2], farSpot, nearSpot);
}

Task<> MatchManager::StartKickoffCounter() {
    // Copied before the first wait. If a stoppage raises the number from 4 to 5 meanwhile, this
    // countdown ends without a whistle or a kick-off.
    const int thisRestart = restartNumber;
    co_await Wait::RealMilliseconds(refereeWhistleForKickOffDelay, this);
    if (restartNumber != thisRestart)
        co_return;
    EventManager::Trigger(RefereeShortWhistleEvent{});
    EventManager::Trigger(UI::Events::ShowScoreboardEvent{});

    co_await Wait::RealMilliseconds(kickOffAfterMilliSecs, this);
    if (restartNumber != thisRestart)
        co_return;
    // The minutes are still 0 only before the first play, so kick-offs after a goal or the break
    // do not announce a first whistle.
    if (m_minutes == 0)
        EventManager::Trigger(FirstWhistleEvent{});
    EventManager::Trigger(KickOffEvent{});
}

void MatchManager::KickOff(const KickOffEvent&) {
    MatchFlags = MatchStatus::WaitingForKickOff;
}

} // namespace Velmora::MatchEngine
