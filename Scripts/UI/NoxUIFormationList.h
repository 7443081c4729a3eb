#pragma once

#include "Scripts/UI/NoxUIFormationIcon.h"
#include "Scripts/UI/NoxUITeamSelectionList.h"

namespace Velmora {

class NoxUIFormationButton;

/// The formation picker that both team lists open.
class NoxUIFormationList : public Component {
public:
    ObjectTemplate formationButtonTemplate;
    Ref<SceneObject> listFormations;
    Ref<ScrollRect> rectFormation;
    std::vector<Ref<NoxUIFormationButton>> lstFormationsButton;

    /// The icons are anchored at the middle of its left edge.
    Ref<RectTransform> field;
    std::vector<Ref<NoxUIFormationIcon>> lstIcons;
    Ref<Image> flag;
    Ref<Text> textTeam;
    Ref<Text> textFormation;

    Formations formationSelected = Formations::_4_4_2;

    void openFormationList(NoxUITeamSelectionList& list, std::shared_ptr<TeamEntry> team, std::string key);
    void onFormationSelected(const NoxUIFormationButton& button);
    void onFormationConfirmed();
    void onFormationCancel() { Close(); }

private:
    void AddFormationButton(Formations formation);
    void Close();

    Ref<NoxUITeamSelectionList> teamSelection;
    std::shared_ptr<TeamEntry> teamEntry;
    std::string formationKey;
};

} // namespace Velmora
