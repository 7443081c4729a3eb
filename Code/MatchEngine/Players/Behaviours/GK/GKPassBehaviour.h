#pragma once

#include "Code/MatchEngine/Players/Behaviours/BaseBehaviour.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// What the keeper's kicks share.
class GKPassBehaviour : public BaseBehaviour {
public:
    /// One of his three most advanced team-mates, at random; null when he has none.
    PlayerBase* FindAOpponentToPass() const;

protected:
    /// Aims well beyond the receiver, since a long kick falls short.
    void KickLongTo(const PlayerBase& receiver) const;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
