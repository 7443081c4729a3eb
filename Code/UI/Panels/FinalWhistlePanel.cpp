/*
 * Answers the final whistle by triggering ShowScoreboardEvent with null and then a default
 * InfoboardEvent, before it waits. The subscription lasts only while the component is enabled, so
 * OnEnable and OnDisable must name the same handler.
 */
#include "Code/UI/Panels/FinalWhistlePanel.h"

#include "Code/UI/Events/UIEvents.h"

namespace Velmora::UI {

using MatchEngine::Events::FinalWhistleEvent;

void FinalWhistlePanel::OnEnable() {
    EventManager::Subscribe<FinalWhistleEvent>(this, &FinalWhistlePanel::OnEventCalled);
}

void FinalWhistlePanel::OnDisable() {
    EventManager::UnSubscribe<FinalWhistleEvent>(this, &FinalWhistlePanel::OnEventCalled);
}

Task<> FinalWhistlePanel::OnEventCalled(FinalWhistleEvent) {
    EventManager::Trigger<Events::ShowScoreboardEvent>(nullptr);
    EventManager::Trigger(Events::InfoboardEvent{});
    // The full-time screen that follows is the shell's to open.
    co_await Wait::RealMilliseconds(showStatisticsAfterSeconds, this);
}

} // namespace Velmora::UI
