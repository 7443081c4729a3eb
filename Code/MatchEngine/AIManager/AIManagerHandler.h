#pragma once

#include <array>
#include <memory>

#include "Code/MatchEngine/AIManager/IManager.h"
#include "Code/MatchEngine/AIManager/ManagerBehaviours.h"
#include "Code/MatchEngine/Forward.h"

namespace Velmora::MatchEngine::AIManager {

/// The computer's manager: he picks a preset from possession, strength and score.
class AIManagerHandler : public IManager {
public:
    static constexpr float UPDATE_TIME_OFFSET = 1; ///< Seconds between two decisions.

    AIManagerHandler(bool homeOrAway, GameTeam& gameTeam, const GameTeam& opponent);

    void Run() override;

    GameTeam& gameTeam;
    const GameTeam& opponent;
    const bool homeOrAway; ///< True for the away side.

private:
    TacticPresetTypes ChoosePreset() const;

    std::array<std::unique_ptr<IManagerBehaviour>, 3> managerBehaviours;
    float nextChange = 0;
};

} // namespace Velmora::MatchEngine::AIManager
