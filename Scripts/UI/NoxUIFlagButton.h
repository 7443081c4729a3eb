/*
 * Ties a team to a choice button, which passes itself to its selection list when it is chosen.
 */
#pragma once

#include "Scripts/UI/ChoiceButton.h"
#include "Scripts/UI/NoxUITeamSelectionList.h"

namespace Velmora {

class NoxUIFlagButton : public ChoiceButton {
public:
    Ref<NoxUITeamSelectionList> teamSelection;
    Nox_STATICS::TEAMS team = Nox_STATICS::TEAMS::NONE;

private:
    void OnChosen() override { teamSelection->buttonSelected(*this); }
};

} // namespace Velmora
