/*
 * A button for one squad member, which carries the player's data and passes itself to the team
 * list when chosen.
 */
#pragma once

#include "Code/Database/TeamEntry.h"
#include "Scripts/UI/ChoiceButton.h"
#include "Scripts/UI/NoxUITeamSelectionList.h"

namespace Velmora {

class NoxUIPlayerButton : public ChoiceButton {
public:
    Ref<NoxUITeamSelectionList> teamSelection;
    Nox_STATICS::TEAMS team = Nox_STATICS::TEAMS::NONE;
    int playerNumber = 0;
    Ref<Text> textNumber;
    Ref<Text> playerName;
    std::shared_ptr<TeamEntry> teamEntry;
    std::shared_ptr<PlayerEntry> playerEntry;
    // The team list sets this for the first player of a squad.
    bool gk = false;

    // Shown with two digits, so 7 reads 07.
    void setNumber(int number) {
        playerNumber = number;
        textNumber->SetText(fmt::format("{:02}", number));
    }

private:
    void OnChosen() override { teamSelection->playerSelected(*this); }
};

} // namespace Velmora
