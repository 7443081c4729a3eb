/*
 * Opens the menu on a MainMenuEvent and hands the controls to the interface, then asks for a match
 * from the two pickers.
 */
#include "Code/UI/Panels/MainMenuPanel.h"

#include "Code/GameInput.h"
#include "Code/MatchEngine/MatchEngineLoader.h"
#include "Code/UI/GamepadInput/SnapManager.h"

namespace Velmora::UI::Panels {

void MainMenuPanel::OnEventCalled(const Events::MainMenuEvent* eventObject) {
    if (!eventObject)
        return Disappear();
    Appear();
    GamepadInput::SnapManager::Enable();
    GameInput::SwitchToUI();
}

Task<> MainMenuPanel::Play() {
    // Both selections are dereferenced for the request, so a missing one has to throw before that.
    if (!homeTeam->SelectedTeam || !awayTeam->SelectedTeam)
        throw std::logic_error("[MainMenuPanel] A match needs two teams.");
    co_await MatchEngine::MatchEngineLoader::CreateMatch({*homeTeam->SelectedTeam, *awayTeam->SelectedTeam});
}

} // namespace Velmora::UI::Panels
