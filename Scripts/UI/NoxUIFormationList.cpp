/*
 * Runs the formation picker for one team. openFormationList builds the buttons on first use and
 * preselects the stored formation. A selection redraws the icons and labels, but only
 * onFormationConfirmed stores it and has the calling list update. Close just hides the object, so
 * the buttons are there for the next opening.
 */
#include "Scripts/UI/NoxUIFormationList.h"

#include "Code/Data/FormationRules.h"
#include "Code/MatchEngine/FieldPositions/Positioning.h"
#include "Platform/Services/StoredSettings.h"
#include "Scripts/UI/ClickSounds.h"
#include "Scripts/UI/NoxUIFormationButton.h"

namespace Velmora {
namespace {

using MatchEngine::FieldPositions::FormalPositioning;

/// The share of the field's width and height that the placements spread over.
constexpr Vector2 Spread{0.8F, 0.7F};

} // namespace

void NoxUIFormationList::openFormationList(NoxUITeamSelectionList& list, std::shared_ptr<TeamEntry> team,
                                           std::string key) {
    // These must be set before Preselect, which ends in onFormationSelected and reads teamEntry
    // there.
    teamSelection = list;
    teamEntry = std::move(team);
    formationKey = std::move(key);
    if (listFormations->Children().empty())
        for (const Formations formation : Nox_STATICS::formations)
            AddFormationButton(formation);

    const int index = StoredSettings::GetIndex(formationKey, FormationCount);
    // The buttons are added in enumeration order, so the stored value is also the button's place
    // in the list.
    lstFormationsButton[index]->Preselect();
    flag->sprite = Resources::Load<Sprite>(fmt::format("FLAG_{}", teamEntry->team));
    // Index 0 gives 1 and the last index gives 0; the cast keeps the division from dropping its
    // fraction.
    rectFormation->SetVerticalNormalizedPosition(1 - static_cast<float>(index) / (FormationCount - 1));
}

void NoxUIFormationList::AddFormationButton(Formations formation) {
    auto& button = *formationButtonTemplate.Instantiate(listFormations).Get<NoxUIFormationButton>();
    button.Object().name = EnumName(formation);
    button.formationName->SetText(Nox_STATICS::getGoodFormationName(formation));
    button.formationList = this;
    button.teamEntry = teamEntry;
    button.formation = formation;
    lstFormationsButton.emplace_back(button);
}

void NoxUIFormationList::onFormationSelected(const NoxUIFormationButton& button) {
    formationSelected = button.formation;
    const auto& positions = FormationRules::GetTeamFormation(formationSelected).Positions;
    // One slot number picks the position, the player and the icon, so Players and lstIcons must be
    // at least as long as positions.
    for (std::size_t slot = 0; slot < positions.size(); ++slot) {
        const auto& place = FormalPositioning::Current()->GetPosition(positions[slot]);
        const std::string& name = teamEntry->Players[slot]->Name;
        NoxUIFormationIcon& icon = *lstIcons[slot];
        // On a field of 1000 by 600, a vertical placement of 0.5 and a horizontal one of 0.75 give
        // x = 1000 * 0.8 * 0.5 = 400 and y = 600 * 0.7 * 0.25 = 105.
        icon.myRect->anchoredPosition =
            field->Size() * Spread * Vector2{place.VerticalPlacement, place.HorizontalPlacement - 0.5F};
        icon.namePosition->SetText(ToString(positions[slot]));
        icon.namePlayer->SetText(name.empty() ? "Unnamed" : name);
    }
    Nox_STATICS::updateLocalization(textTeam, Nox_STATICS::getTeamName(teamEntry->team));
    textFormation->SetText(Nox_STATICS::getGoodFormationName(formationSelected));
}

void NoxUIFormationList::onFormationConfirmed() {
    StoredSettings::SetInt(formationKey, ToInt(formationSelected));
    StoredSettings::Save();
    teamSelection->updateFormationVisual();
    Close();
}

void NoxUIFormationList::Close() {
    PlaySimpleClick();
    Object().SetActive(false);
}

} // namespace Velmora
