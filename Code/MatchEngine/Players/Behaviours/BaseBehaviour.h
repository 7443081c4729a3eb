#pragma once

#include "Code/MatchEngine/Players/PassTarget.h"
#include "Code/MatchEngine/TickContext.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Maths.h"

#include <string_view>

namespace Velmora::MatchEngine::Players::Behaviours {

/// One decision rule of one player. It reads the current tick as its own fields: `time`, `ball`, `teammates`...
class BaseBehaviour : protected TickContext {
public:
    virtual ~BaseBehaviour() = default;

    /// Decides and acts. True when it acted and wants to stay active; false when it did nothing. A behaviour that is
    /// not yet active checks its entry conditions and picks its targets; an active one keeps them.
    virtual bool Behave(bool isAlreadyActive) = 0;

    void SetBehaviour(PlayerBase& owner, const TickContext& tick) {
        player = &owner;
        static_cast<TickContext&>(*this) = tick;
    }

    PlayerBase* Player() const { return player; }
    /// The name of its class, by which it can be activated.
    std::string_view Name() const { return name; }

    /// Open play: no keeper has the ball in his hands and no throw-in is pending.
    bool IsRoughValidated() const;
    bool IsPositionInField(Vector3 position, float offset) const;
    void KeepInField(Vector3& position) const;
    /// The ball is on its way off the pitch and he cannot get there first.
    bool IsTheBallGoingOutside() const;
    bool ShouldIAttackWhenNotHoldingTheBall() const;
    bool IsOurGoalKeeperHasTheBallWithProtection() const;
    bool IsOpponentGoalKeeperHasTheBallWithProtection() const;

    /// While any behaviour of a player is forced, the forced ones run every tick and no other is asked.
    bool ForceBehaviour = false;

protected:
    /// His side's: 0 with the ball on their own goal line, 1 on the other.
    float BallProgress() const;
    /// One of his side, perhaps he himself, holds the ball.
    bool IsOurBall() const;
    bool HasBallInHands() const;
    /// The z of the pitch's long axis, in whole metres.
    float MiddleZ() const { return std::floor(fieldEndY * 0.5F); }
    /// How many of his side the tactics send for the ball.
    int WantedChasers() const;
    /// Where the tactics want him now.
    Vector3 TacticalSlot(const PlayerBase* markingTarget) const;

    /// True once he faces the point.
    bool TurnTo(Vector3 point) const;
    /// Stops and turns while his side keeps its decisions; true in the tick in which he plays the pass.
    bool PlayPassOnceFacing(const PassTarget& pass) const;

    /// Logs a line for a player whose body has its debug flag on. Write `Log::Info` for the platform's log.
    template <class... Args>
    void Log(fmt::format_string<Args...> format, Args&&... args) const {
        if (IsDebugged())
            Log::Info("[{}] -> {}", name, fmt::format(format, std::forward<Args>(args)...));
    }

private:
    friend class BehaviourList;

    bool IsDebugged() const;

    PlayerBase* player = nullptr;
    std::string_view name;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
