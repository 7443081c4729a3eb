#pragma once

#include <functional>

#include "Code/Database/MatchCreateRequest.h"
#include "Code/MatchEngine/Forward.h"
#include "Platform/Scene/Runtime.h"

namespace Velmora::Tools {

struct MatchSetup {
    struct Side {
        Nox_STATICS::TEAMS team;
        Formations formation = Formations::_4_3_3;
        AILevel level = AILevel::Professional; ///< The user's side always plays at its best.
    };

    std::uint64_t seed = 1;
    Side home{Nox_STATICS::DefaultPlayerTeam};
    Side away{Nox_STATICS::DefaultOpponentTeam};
    MatchCreateRequest::UserTeam userTeam = MatchCreateRequest::UserTeam::None;
    Nox_STATICS::SCENES stadium = Nox_STATICS::SCENES::SCENE_STADIUM_1;
    DayTimes dayTime = DayTimes::Morning;
};

/// The real game with no window and no menus to click through: tools and tests start their matches here.
class HeadlessGame {
public:
    static constexpr int DefaultFps = 60;

    explicit HeadlessGame(int framesPerSecond = DefaultFps);

    /// Goes the game's own way into a match, up to the line-up for the kick-off. False when the start failed.
    bool StartMatch(const MatchSetup& setup);
    void UnloadMatch();

    void RunFrame() { runtime.RunFrame(frameTime); }
    /// False when the condition has not come about within that many real seconds.
    bool RunUntil(const std::function<bool()>& isDone, float realSeconds);
    /// Runs frames until the task has ended; throws its failure.
    void Await(const Task<>& task);
    /// Leaves the half-time screen as a player would, if it is up.
    static void SkipHalfTimeScreen();

    Runtime runtime;

private:
    float frameTime;
};

} // namespace Velmora::Tools
