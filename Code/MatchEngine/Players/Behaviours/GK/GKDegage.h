#pragma once

#include "Code/MatchEngine/Players/Behaviours/GK/GKPassBehaviour.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// The drop kick: he comes to rest, lets the ball fall, and kicks it long.
class GKDegage final : public GKPassBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;

private:
    void DropTheBall();
    bool IsDropSpoilt() const;
    bool KickOnceFacing();
    void EndDrop();
    void GiveUp();

    float timer = 0;
    bool hitter = false; ///< The ball has been dropped and not yet kicked.
    const PlayerBase* target = nullptr;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
