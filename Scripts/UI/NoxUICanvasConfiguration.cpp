/*
 * Drives the settings screen: a quality level is stored, applied and marked on its button in one
 * step, and the label shows the selected language. The language picker opens as a canvas of its
 * own and calls updateVisuals when it is confirmed.
 */
#include "Scripts/UI/NoxUICanvasConfiguration.h"

#include "Platform/Rendering/Quality.h"
#include "Platform/Scene/ObjectTemplate.h"
#include "Platform/Services/StoredSettings.h"
#include "Scripts/UI/ClickSounds.h"

namespace Velmora {

int NoxUICanvasConfiguration::StoredQuality() {
    return StoredSettings::GetIndex("GRAPHICS_QUALITY", Quality::Levels().size(), Quality::DefaultLevel);
}

void NoxUICanvasConfiguration::OnStart() {
    onQualityChange(StoredQuality());
    updateVisuals();
}

void NoxUICanvasConfiguration::onQualityChange(int level) {
    StoredSettings::SetInt("GRAPHICS_QUALITY", level);
    Quality::SetLevel(level);
    // The index rises by one for each button, so level 2 marks the third button and clears the
    // rest.
    for (int index = 0; const SceneObject* button : buttonQuality)
        button->Children()[1]->SetActive(index++ == level);
}

void NoxUICanvasConfiguration::updateVisuals() {
    Nox_STATICS::updateLocalization(textLanguage, EnumName(Nox_STATICS::selectedLanguage));
}

void NoxUICanvasConfiguration::onLanguageChange() {
    PlaySimpleClick();
    Instantiate("Canvas_CHOOSE_LANGUAGE");
}

void NoxUICanvasConfiguration::onOkPressed() {
    PlaySimpleClick();
    Object().Destroy();
}

} // namespace Velmora
