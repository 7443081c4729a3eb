#pragma once

#include "Code/MatchEngine/Players/Behaviours/BaseBehaviour.h"
#include "Code/MatchEngine/Players/PassTarget.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// Plays the best pass that is on, along the ground or through the air.
class PassingBehaviour final : public BaseBehaviour {
public:
    /// A negative threshold lets a receiver stand that many metres behind him.
    PassingBehaviour(float minBallProgress, bool onlyIfFrontOfUs, float frontXThreshold)
        : onlyIfFrontOfUs(onlyIfFrontOfUs), minBallProgress(minBallProgress), frontXThreshold(frontXThreshold) {}
    PassingBehaviour(float minBallProgress, bool onlyIfCloserToGoalNet)
        : minBallProgress(minBallProgress), onlyIfCloserToGoalNet(onlyIfCloserToGoalNet) {}
    explicit PassingBehaviour(float maxBallProgress) : maxBallProgress(maxBallProgress) {}

    bool Behave(bool isAlreadyActive) override;

private:
    bool ChooseTarget();
    bool MayReceive(const PlayerBase& teammate) const;

    PassTarget target;
    bool onlyIfFrontOfUs = false;
    float minBallProgress = 0;
    float maxBallProgress = Infinity;
    float frontXThreshold = 0;
    bool onlyIfCloserToGoalNet = false;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
