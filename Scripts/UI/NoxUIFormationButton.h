/*
 * Ties a formation to a choice button, which OnChosen passes to the formation list so that the
 * pitch shows it.
 */
#pragma once

#include "Scripts/UI/ChoiceButton.h"
#include "Scripts/UI/NoxUIFormationList.h"

namespace Velmora {

class NoxUIFormationButton : public ChoiceButton {
public:
    Ref<NoxUIFormationList> formationList;
    Ref<Text> formationName;
    std::shared_ptr<TeamEntry> teamEntry;
    Formations formation = Formations::_4_4_2;

private:
    void OnChosen() override { formationList->onFormationSelected(*this); }
};

} // namespace Velmora
