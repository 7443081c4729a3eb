#pragma once

#include "Code/MatchEngine/Events/MatchFlowEvents.h"
#include "Platform/Core/Task.h"
#include "Platform/Scene/Component.h"

namespace Velmora::UI {

/// Changes from the live scoreboard to the big one at full time.
class FinalWhistlePanel : public Component {
public:
    /// In milliseconds.
    static constexpr int showStatisticsAfterSeconds = 3000;

private:
    void OnEnable() override;
    void OnDisable() override;

    Task<> OnEventCalled(MatchEngine::Events::FinalWhistleEvent);
};

} // namespace Velmora::UI
