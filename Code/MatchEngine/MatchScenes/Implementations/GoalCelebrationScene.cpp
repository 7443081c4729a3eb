/*
 * Runs the match from a goal to the kick-off after it. OnGoal counts the goal, finds the scorer
 * and freezes play; Update then moves the scorer and his followers until he arrives or time runs
 * out. After a short beat RestoreCelebration fades, shows the information board and lines the
 * teams up. The zoom and the restore are tied to the current restart through RestartStep, so
 * InterruptRestart cancels them, while Interrupt clears the players' moods and the zoom.
 */
#include "Code/MatchEngine/MatchScenes/Implementations/GoalCelebrationScene.h"

#include "Code/CameraTransition/CameraTransition.h"
#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/Camera/CameraSystem.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/MatchPlayer.h"
#include "Code/MatchEngine/Players/PlayerController/PlayerAnimator.h"
#include "Code/MatchEngine/Players/PlayerSearch.h"
#include "Code/UI/Events/UIEvents.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Time.h"
#include "Scripts/NoxMatchManager.h"
#include "Scripts/UI/NoxUIMinimap.h"

namespace Velmora::MatchEngine::MatchScenes::Implementations {

namespace {

using Velmora::UI::Events::InfoboardEvent;

/// Real seconds before the zoom, before the cut back, and between that cut and the information board.
constexpr float Beat = 1;
constexpr int InfoboardMilliseconds = 4000;
constexpr float MinimapHideSeconds = 10;
constexpr int FewestCelebrators = 3;
constexpr int MostCelebrators = 5;
constexpr int MoodLayer = 1;

// Either object may be missing from the scene, so each is looked up anew and tested.
void TellTheShell() {
    if (NoxMatchManager* shell = Scenes::Find<NoxMatchManager>())
        shell->doGoal();
    if (NoxUIMinimap* minimap = Scenes::Find<NoxUIMinimap>())
        minimap->hideTime = MinimapHideSeconds;
}

void ShowMood(PlayerBase& player, bool isHappy) {
    player.PlayerController->Animator().SetBool(PlayerAnimatorVariable::IsHappy, isHappy);
    player.PlayerController->Animator().SetLayerWeight(MoodLayer, 1);
}

// Only fades the layer out; IsHappy keeps its value until the next ShowMood.
void HideMood(PlayerBase& player) {
    player.PlayerController->Animator().SetLayerWeight(MoodLayer, 0);
}

// Takes the reference by value, because the coroutine outlives its caller and needs it across both
// waits. The null event at the end closes the board.
Task<> ShowInfoboard(Ref<MatchManager> match) {
    co_await Wait::RealSeconds(Beat, match);
    EventManager::Trigger(RefereeShortWhistleEvent{});
    EventManager::Trigger(InfoboardEvent{});
    co_await Wait::RealMilliseconds(InfoboardMilliseconds, match);
    EventManager::Trigger<InfoboardEvent>(nullptr);
}

} // namespace

GoalCelebrationScene::GoalCelebrationScene(MatchManager& match) : match(match) {
    EventManager::Subscribe<GoalEvent>(this, &GoalCelebrationScene::OnGoal);
}

void GoalCelebrationScene::Dispose() {
    EventManager::UnSubscribe<GoalEvent>(this, &GoalCelebrationScene::OnGoal);
}

ESceneResult GoalCelebrationScene::Update() {
    if (!isCelebrating)
        return ESceneResult::Failed;
    UpdateCelebration();
    return ESceneResult::FreeLogic;
}

void GoalCelebrationScene::OnGoal(GoalEvent& event) {
    TellTheShell();
    // Rewritten in place, so whoever reads the event afterwards sees true for an away goal. The
    // rest of this method relies on that meaning.
    event.HomeOrAway = match.IsAwayGoal(event.HomeOrAway);
    // Comes before the search for the scorer, which needs scorerTeam. The goal therefore stands
    // even if no scorer is found.
    CountGoal(event.HomeOrAway);

    PlayerBase* scorer = match.GoalScorer(scorerTeam->TeamId);
    if (!scorer) {
        Log::Error("[GoalCelebration] No scorer.");
        return;
    }
    StartCelebration(*scorer);

    Log::Info("[MatchManager] OnGoal {}", goalSide);
    Log::Info("GoalSide: {}", goalSide);
    // Rounded up, as football counts the minute in progress: 22.3 gives 23.
    minute = static_cast<int>(std::ceil(match.minutes()));
    EventManager::Trigger(GoalScoredEvent(goalSide, scorer->MatchPlayer->Player, minute));
}

void GoalCelebrationScene::CountGoal(bool side) {
    goalSide = side;
    scorerTeam = side ? match.GameTeam2 : match.GameTeam1;
    concedeTeam = &match.OpponentOf(*scorerTeam);
    // The conditional yields the score field itself, so the increment changes the match's own
    // count.
    ++(side ? match.awayTeamScore : match.homeTeamScore);
}

void GoalCelebrationScene::StartCelebration(PlayerBase& scorer) {
    isCelebrating = true;
    taskDone = false;
    celebrationStartTime = Time::Now();
    celebrator = &scorer;

    // Cancels a set piece still waiting, and must precede RestartStep below, whose step would
    // otherwise be out of date at once.
    match.InterruptRestart();
    match.SetGoalColliders(true);
    match.MatchFlags = MatchStatus::Freeze | MatchStatus::Special;
    Log::Info("Match freezed.");

    // Fixed for the whole run, as the point nearest the scorer now. It has to be known before
    // CastPlayers, because celebrators() sorts by it. The list of points must not be empty.
    celebrationPoint = std::ranges::min(match.celebrationPoints, {}, [&](const SceneObject* point) {
        return Distance(point->Position(), scorer.Position());
    });
    CastPlayers();
    match.WaitForMoment(Beat, match.RestartStep([this] {
        CameraSystem::Current()->ZoomMultiplier = CELEBRATION_ZOOM_MULTIPLIER;
        cameraSwitch = true;
    }));
}

void GoalCelebrationScene::CastPlayers() {
    // Drawn once per goal and set before celebrators() is called, which cuts its list to this
    // length.
    celebratorCount = Random::Range(FewestCelebrators, MostCelebrators + 1);
    const PlayerList followers = celebrators();
    // Team-mates who do not join in lose their physics, as does the whole conceding side below.
    // The scorer and his followers keep theirs.
    for (PlayerBase* player : scorerTeam->GamePlayers)
        if (player != celebrator && std::ranges::find(followers, player) == followers.end())
            player->PlayerController->SetIsPhysicsEnabled(false);

    ShowMood(*celebrator, true);
    for (PlayerBase* player : concedeTeam->GamePlayers) {
        player->PlayerController->SetIsPhysicsEnabled(false);
        ShowMood(*player, false);
    }
}

// Sorted afresh on each call, so the group can change as players move. With fewer team-mates than
// celebratorCount, all of them are returned.
PlayerList GoalCelebrationScene::celebrators() const {
    PlayerList mates(scorerTeam->GamePlayers);
    mates.EraseIf([this](const PlayerBase* mate) { return mate == celebrator; });
    SortBy(mates, [this](const PlayerBase* mate) { return Distance(mate->Position(), celebrationPoint->Position()); });
    mates.Truncate(celebratorCount);
    return mates;
}

void GoalCelebrationScene::UpdateCelebration() {
    // During the beat after the run the scene still counts as celebrating, but nobody is moved.
    if (taskDone)
        return;
    const bool hasArrived =
        celebrator->MoveTo(Time::Delta(), celebrationPoint->Position(), true, MovementType::BestHeCanDo);
    // The time limit ends the run even if the scorer never reaches the point. At 6 seconds, a
    // start at 100 ends once the clock passes 106.
    if (hasArrived || Time::Now() > celebrationStartTime + CELEBRATION_TIME)
        return EndCelebration();

    // They chase the scorer himself, not the celebration point.
    for (PlayerBase* mate : celebrators())
        mate->MoveTo(Time::Delta(), celebrator->Position(), true, MovementType::BestHeCanDo);
}

void GoalCelebrationScene::EndCelebration() {
    // Set first, or the next Update would end the run again and queue a second restore.
    taskDone = true;
    match.WaitForMoment(Beat, match.RestartStep([this] { RestoreCelebration(); }));
}

void GoalCelebrationScene::RestoreCelebration() {
    CameraSystem::Current()->FocusToBall();
    // The board waits for this callback, which checks only that the match still exists; the setup
    // below goes ahead without waiting for it.
    CameraTransition::Current()->StartTransition([match = Ref<MatchManager>(match)] {
        if (match)
            ShowInfoboard(match);
    });

    // Removes Special alone, so a Freeze set at the start remains in force here.
    match.MatchFlags &= ~MatchStatus::Special;
    // The side that conceded kicks off: 1 stands for GameTeam1, 2 for GameTeam2.
    match.whichTeamStarted = concedeTeam == match.GameTeam1 ? 1 : 2;
    DismissPlayers();
    match.SetGoalColliders(false);
    match.PlaceBall(match.CentreSpot());
    match.PrePositionTeamsForKickOff(false, scorerTeam);
}

void GoalCelebrationScene::Interrupt() {
    // Before the first goal celebrator is null, and DismissPlayers dereferences it.
    if (isCelebrating)
        DismissPlayers();
}

// Shared by the normal end and an interruption. Clearing isCelebrating makes Update report an idle
// scene again.
void GoalCelebrationScene::DismissPlayers() {
    CameraSystem::Current()->ZoomMultiplier = 0;
    cameraSwitch = false;
    HideMood(*celebrator);
    for (PlayerBase* player : concedeTeam->GamePlayers)
        HideMood(*player);
    isCelebrating = false;
}

} // namespace Velmora::MatchEngine::MatchScenes::Implementations
