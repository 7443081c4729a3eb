#pragma once

#include "Code/MatchEngine/Events/BallEvents.h"
#include "Code/MatchEngine/MatchScenes/IMatchScene.h"
#include "Code/MatchEngine/Players/PlayerBase.h"

namespace Velmora::MatchEngine::MatchScenes::Implementations {

/// Counts a goal, sends the scorer and a few team-mates off to celebrate, and then sets up the kick-off.
class GoalCelebrationScene : public IMatchScene {
public:
    static constexpr float CELEBRATION_ZOOM_MULTIPLIER = 0.1F;
    static constexpr float CELEBRATION_TIME = 6; ///< The longest run, in scaled seconds.

    explicit GoalCelebrationScene(MatchManager& match);

    ESceneResult Update() override;
    void Dispose() override;
    void Interrupt() override;

private:
    void OnGoal(GoalEvent& event);
    void CountGoal(bool side);
    void StartCelebration(PlayerBase& scorer);
    void CastPlayers();
    /// The team-mates who are nearest the celebration point at this moment.
    PlayerList celebrators() const;
    void UpdateCelebration();
    void EndCelebration();
    void RestoreCelebration();
    void DismissPlayers();

    MatchManager& match;
    int celebratorCount = 0;
    const SceneObject* celebrationPoint = nullptr;
    GameTeam* scorerTeam = nullptr;
    GameTeam* concedeTeam = nullptr;
    PlayerBase* celebrator = nullptr;
    bool cameraSwitch = false; ///< The camera has zoomed in.
    bool isCelebrating = false;
    bool taskDone = false; ///< The run is over and the kick-off is about to be set up.
    bool goalSide = false; ///< True when the away side scored.
    int minute = 0;
    float celebrationStartTime = 0;
};

} // namespace Velmora::MatchEngine::MatchScenes::Implementations
