#pragma once

#include "Code/MatchEngine/Players/Behaviours/BaseBehaviour.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Swings a corner in toward a team-mate, and sends the attackers in the box for it.
class CornerBehaviour final : public BaseBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;

    /// The user's corners are aimed and taken in the same way.
    static Vector3 Aim(const PlayerBase& taker, Vector3 goal, std::span<PlayerBase* const> side);
    static void Take(PlayerBase& taker, Vector3 aim, std::span<PlayerBase* const> side);

private:
    Vector3 target;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
