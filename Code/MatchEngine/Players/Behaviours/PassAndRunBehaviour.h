#pragma once

#include "Code/MatchEngine/Players/Behaviours/BallChasingBehaviour.h"

namespace Velmora::MatchEngine::Players::Behaviours {

/// After a pass he runs on for a few seconds, ahead of every other decision. It starts only by name.
class PassAndRunBehaviour final : public BallChasingBehaviour {
public:
    bool Behave(bool isAlreadyActive) override;

    void Reset() { ForceBehaviour = isActivated = false; }

private:
    /// False once the run is over.
    bool Run();

    bool isActivated = false;
    float runUntil = 0;
};

} // namespace Velmora::MatchEngine::Players::Behaviours
