#pragma once

namespace Velmora::MatchEngine::AIManager {

class AIManagerHandler;

/// One of the computer manager's reasons to attack.
class IManagerBehaviour {
public:
    explicit IManagerBehaviour(const AIManagerHandler& handler) : handler(handler) {}
    virtual ~IManagerBehaviour() = default;

    virtual float GetOffensiveness() const = 0;

protected:
    const AIManagerHandler& handler;
};

/// The side's share of possession, 0.2..1.
struct ConsiderPossessioning : IManagerBehaviour {
    using IManagerBehaviour::IManagerBehaviour;
    float GetOffensiveness() const override;
};

/// A hundredth for each rating point over the opponent.
struct OverallCheck : IManagerBehaviour {
    using IManagerBehaviour::IManagerBehaviour;
    float GetOffensiveness() const override;
};

/// 1 when level, toward 0 when leading and toward 2 when trailing.
struct ScoreCheck : IManagerBehaviour {
    using IManagerBehaviour::IManagerBehaviour;
    float GetOffensiveness() const override;
};

} // namespace Velmora::MatchEngine::AIManager
