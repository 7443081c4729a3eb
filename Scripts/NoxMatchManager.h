#pragma once

#include <memory>

#include "Platform/Core/AnimationCurve.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora {

namespace Database {
class TeamEntry;
}

/// Steers a match from the outside: half time, full time and their screens, the minimap, the pause keys, and what
/// the crowd and the touch controls need to know of the play.
class NoxMatchManager : public Component {
public:
    enum class GAME_MOMENT {
        GAME_START = 0,
        FIRST_HALF = 10,
        HALF_TIME = 100,
        SECOND_HALF = 200,
        END_GAME = 300,
        WAITING_REMATCH = 9999,
    };

    std::shared_ptr<Database::TeamEntry> playerTeamEntry;
    std::shared_ptr<Database::TeamEntry> opponentTeamEntry;
    Ref<SceneObject> minimapCanvas;
    float timeToStartMinimap = 1;
    /// 0..1: how near to a goal the ball is, as the crowd feels it.
    float excitement = 0;
    /// The ends of the line along which excitement is measured, one behind each goal.
    Ref<SceneObject> limit0;
    Ref<SceneObject> limit1;
    Ref<SceneObject> ball;
    /// From closeness to a goal (0 at the centre, 1 at either limit) to excitement.
    AnimationCurve closingCurve;
    GAME_MOMENT gameMoment = GAME_MOMENT::GAME_START;
    float timerHalfTime = 0;
    float timerEndGame = 0;
    /// Keeps its value while nobody holds the ball.
    bool playerHasTheBall = false;

    /// Puts up the goal banner.
    void doGoal();
    /// Changes ends and starts the second half.
    void backFromHalfTime();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void ReadKeys();
    void AdvanceMoment();
    void MeasureExcitement();
    void TrackPossession();
};

} // namespace Velmora
