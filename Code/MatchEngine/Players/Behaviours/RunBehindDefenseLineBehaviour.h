#pragma once

#include "Code/MatchEngine/Players/Behaviours/BaseBehaviour.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// A forward near the offside line runs at goal until he is past it or the ball is played.
class RunBehindDefenseLineBehaviour final : public BaseBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;

private:
    bool IsPlacedToRun() const;

    Vector3 runDirection;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
