#pragma once

#include "Code/Events/EventManager.h"
#include "Code/MatchEngine/Forward.h"

namespace Velmora::MatchEngine::Events {

/// Something that one footballer did, or that happened to him.
struct AbstractPlayerEvent : IBaseEvent {
    explicit AbstractPlayerEvent(PlayerBase* player) : Player(player) {}

    PlayerBase* Player;
};

/// A meeting of a player and the ball.
struct PlayerBallEvent : AbstractPlayerEvent {
    PlayerBallEvent(PlayerBase* player, float power) : AbstractPlayerEvent(player), Power(power) {}

    /// The impulse of the contact when he takes the ball; otherwise the ball's speed in m/s.
    float Power;
};

// clang-format off
struct PlayerPassEvent                         : PlayerBallEvent { using PlayerBallEvent::PlayerBallEvent; };
struct PlayerCrossEvent                        : PlayerBallEvent { using PlayerBallEvent::PlayerBallEvent; };
struct PlayerShootEvent                        : PlayerBallEvent { using PlayerBallEvent::PlayerBallEvent; };
struct PlayerControlBallEvent                  : PlayerBallEvent { using PlayerBallEvent::PlayerBallEvent; };
struct KeeperSavesTheBallEvent                 : PlayerBallEvent { using PlayerBallEvent::PlayerBallEvent; };
struct KeeperHitTheBallButCouldNotControlEvent : PlayerBallEvent { using PlayerBallEvent::PlayerBallEvent; };

struct PlayerChipShootEvent   : AbstractPlayerEvent { using AbstractPlayerEvent::AbstractPlayerEvent; };
struct PlayerDisbalancedEvent : AbstractPlayerEvent { using AbstractPlayerEvent::AbstractPlayerEvent; };
struct PlayerLossTheBallEvent : AbstractPlayerEvent { using AbstractPlayerEvent::AbstractPlayerEvent; };
struct PlayerWinTheBallEvent  : AbstractPlayerEvent { using AbstractPlayerEvent::AbstractPlayerEvent; };
struct PlayerSlideTackleEvent : AbstractPlayerEvent { using AbstractPlayerEvent::AbstractPlayerEvent; };
struct PlayerThrowInEvent     : AbstractPlayerEvent { using AbstractPlayerEvent::AbstractPlayerEvent; };
// clang-format on

/// The holder was brought down. Making this payload rolls for a foul, so the free kick is already under way when the
/// listeners hear of the tackle.
struct PlayerTackledEvent : AbstractPlayerEvent {
    explicit PlayerTackledEvent(PlayerBase* player);
};

} // namespace Velmora::MatchEngine::Events

namespace Velmora::MatchEngine {
using namespace Events;
}
