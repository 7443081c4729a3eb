/*
 * Ties a language to a choice button; once the frame has moved, OnChosen passes the button to the
 * picker, which stores its language.
 */
#pragma once

#include "Scripts/Nox_STATICS.h"
#include "Scripts/UI/ChoiceButton.h"
#include "Scripts/UI/NoxUICanvasChooseLanguage.h"

namespace Velmora {

class NoxUIFlagButtonLanguage : public ChoiceButton {
public:
    Ref<NoxUICanvasChooseLanguage> chooseLanguageSelection;
    Nox_STATICS::LANGUAGES language = Nox_STATICS::LANGUAGES::ENGLISH;

private:
    void OnChosen() override { chooseLanguageSelection->buttonSelected(*this); }
};

} // namespace Velmora
