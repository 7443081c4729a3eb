#pragma once

#include "Code/Events/EventManager.h"
#include "Platform/Core/Maths.h"

namespace Velmora::MatchEngine::Events {

struct GoalEvent : IBaseEvent {
    explicit GoalEvent(bool homeOrAway) : HomeOrAway(homeOrAway) {}

    /// True for the goal at x = 0, until the celebration rewrites it to the scoring side (true: away).
    bool HomeOrAway;
};

/// The ball left over a goal line.
struct OutEvent : IBaseEvent {
    explicit OutEvent(int part) : Part(part) {}

    /// The corner index: 0 and 1 at x = 0, 2 and 3 at the other end; odd on the far side.
    int Part;
};

struct CornerEvent : IBaseEvent {
    explicit CornerEvent(int part) : Part(part) {}

    int Part; ///< The corner index.
};

struct ThrowInEvent : IBaseEvent {
    explicit ThrowInEvent(Vector3 position) : Position(position) {}

    Vector3 Position;
};

struct BallPowerEvent : IBaseEvent {
    explicit BallPowerEvent(float power) : Power(power) {}

    /// The impulse of the contact; for a shot that went out, the ball's speed in m/s.
    float Power;
};

// clang-format off
struct ShootWentOutEvent       : BallPowerEvent { using BallPowerEvent::BallPowerEvent; };
struct BallHitNetEvent         : BallPowerEvent { using BallPowerEvent::BallPowerEvent; };
struct BallOutByNetEvent       : BallPowerEvent { using BallPowerEvent::BallPowerEvent; };
struct BallHitTheWoodWorkEvent : BallPowerEvent { using BallPowerEvent::BallPowerEvent; };
// clang-format on

} // namespace Velmora::MatchEngine::Events

namespace Velmora::MatchEngine {
using namespace Events;
}
