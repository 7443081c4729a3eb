#pragma once

#include "Code/MatchEngine/Forward.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// What rivals and the user control may know of a player who goes for a loose ball.
class IBallChasing {
public:
    virtual ~IBallChasing() = default;

    /// His path to the ball in metres when he was last judged a chaser; -1 when he was judged not to be one.
    virtual float ChasingDistance() const = 0;
    virtual PlayerBase* ActivePlayer() const = 0;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
