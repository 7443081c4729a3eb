#pragma once

#include "Code/MatchEngine/Players/Behaviours/BallChasingBehaviour.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// The rest defence: while the side attacks, its deepest players each keep an eye on one of the opposing forwards.
class AbstractTeammatesShouldBeware : public BallChasingBehaviour {
public:
    /// The forward whom he guards, or null when he is free to go up.
    const PlayerBase* ShouldIBeware(bool ignoreOffside) const;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
