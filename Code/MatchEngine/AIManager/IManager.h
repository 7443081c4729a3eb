#pragma once

namespace Velmora::MatchEngine::AIManager {

/// Whoever chooses a side's tactic preset.
class IManager {
public:
    virtual ~IManager() = default;
    /// Called every tick.
    virtual void Run() = 0;
};

/// The user chooses for himself.
class UserManager : public IManager {
public:
    void Run() override {}
};

} // namespace Velmora::MatchEngine::AIManager
