#pragma once

#include <optional>

#include "Code/MatchEngine/Players/Behaviours/BaseBehaviour.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Comes short to a free spot near the holder.
class BecomeAPassOptionBehaviour final : public BaseBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;

    bool IsInBounds(Vector3 position) const;

private:
    bool Start();
    bool AmITheNearestCandidate(const PlayerBase& holder) const;
    std::optional<Vector3> FindFreeSpot(const PlayerBase& holder) const;

    float nextPassOption = 0; ///< The earliest time of his next offer.
    Vector3 targetPosition;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
