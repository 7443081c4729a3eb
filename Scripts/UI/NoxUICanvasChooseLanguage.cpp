/*
 * Runs the language picker: on start it collects the flag buttons and clicks the one for the
 * selected language. A click stores the language's code and calls SetLanguage, so the choice takes
 * effect before OK is pressed. onOk only refreshes the configuration screen, if there is one, and
 * closes the picker.
 */
#include "Scripts/UI/NoxUICanvasChooseLanguage.h"

#include "Platform/Core/Log.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Services/StoredSettings.h"
#include "Scripts/UI/NoxUICanvasConfiguration.h"
#include "Scripts/UI/NoxUIFlagButtonLanguage.h"

namespace Velmora {

void NoxUICanvasChooseLanguage::OnStart() {
    Nox_STATICS::SetLanguage();
    const std::vector buttons = listLanguages->GetAllInChildren<NoxUIFlagButtonLanguage>();
    lstLanguages.assign(buttons.begin(), buttons.end());

    const auto current = std::ranges::find(buttons, Nox_STATICS::selectedLanguage, &NoxUIFlagButtonLanguage::language);
    if (current == buttons.end())
        return;
    (*current)->Preselect();
    // With 11 buttons and the sixth chosen this gives 5 / 10 = 0.5, the middle of the row.
    scrollRect->SetHorizontalNormalizedPosition(InverseLerp(0, buttons.size() - 1, current - buttons.begin()));
}

void NoxUICanvasChooseLanguage::buttonSelected(const NoxUIFlagButtonLanguage& button) {
    StoredSettings::SetString("LANGUAGE", Nox_STATICS::GetLocaleCode(button.language));
    Nox_STATICS::SetLanguage();
    Log::Info("Language selected: {}", button.language);
}

void NoxUICanvasChooseLanguage::onOk() {
    if (auto* configuration = Scenes::Find<NoxUICanvasConfiguration>())
        configuration->updateVisuals();
    Object().Destroy();
}

} // namespace Velmora
