#pragma once

#include <optional>

#include "Code/MatchEngine/Players/Behaviours/BallChasingBehaviour.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// The keeper without the ball: he keeps his place, collects what rolls near, and dives at shots.
class GKShieldBehaviour final : public BallChasingBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;

    bool IsOnJump() const { return isOnJump; }
    void SetIsOnJump(bool value) { isOnJump = value; }

    /// Whether a ball that crosses his guard line at that point calls for a dive.
    bool ShouldIJump(Vector3 intersectPoint) const;

private:
    Vector3 BallInOneSecond() const;
    std::optional<Vector3> GuardLineCrossing() const;
    Vector3 Stance() const;
    void Guard(Vector3 point) const;
    bool ReactsTo(Vector3 crossing) const;
    void StartDive(Vector3 crossing);
    void Dive();

    bool isOnJump = false;
    float expireJump = 0; ///< When the dive ends; 0 before the first.
    Vector3 jumpTarget;
    float positionError = 0;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
