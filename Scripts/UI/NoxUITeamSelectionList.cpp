/*
 * Runs one side's team selection, from the flags through the squad to the player on display.
 * Choosing a flag stores the team, rebuilds the squad and clicks one of its players, which in turn
 * fills the skill bars and dresses the model. Team, tactic and formation live in the stored
 * settings, and the update methods read the last two back from there, so a change must be stored
 * before it is shown.
 */
#include "Scripts/UI/NoxUITeamSelectionList.h"

#include "Platform/Services/StoredSettings.h"
#include "Scripts/NoxSoccerPlayer.h"
#include "Scripts/UI/NoxUICanvasMainMenu.h"
#include "Scripts/UI/NoxUIFlagButton.h"
#include "Scripts/UI/NoxUIFormationList.h"
#include "Scripts/UI/NoxUIPlayerButton.h"

namespace Velmora {
namespace {

constexpr float FullSkill = 100;
constexpr float AverageWeight = 77; ///< kg
constexpr float RemovalDelay = 0.01F;
constexpr std::size_t FirstOutfieldSlot = 1;
// Lies outside the valid indices, so it can mean that nothing has been stored yet.
constexpr int NoFormation = -1;

} // namespace

void NoxUITeamSelectionList::updateTeamList() {
    for (int index = 0; index < Nox_STATICS::TeamCount; ++index)
        AddFlagButton(Nox_STATICS::getTeamByIndex(index));

    // Choosing a team resets its formation, but coming back to the menu is no new choice.
    const int formation = StoredSettings::GetIndex(FormationKey(), FormationCount, NoFormation);
    const int index = StoredSettings::GetIndex(TeamKey(), Nox_STATICS::TeamCount);
    // This click goes through buttonSelected, which overwrites the stored formation. That is why
    // it was read beforehand.
    lstTeams[index]->onClick();
    if (formation != NoFormation)
        StoredSettings::SetInt(FormationKey(), formation);

    // The scroll position runs from 0 to 1, so the last index must give 1. With 33 teams, index 16
    // would give 0.5.
    rectTeams->SetHorizontalNormalizedPosition(static_cast<float>(index) / (Nox_STATICS::TeamCount - 1));
    updateTaticsVisual();
    // Shown again because buttonSelected has already displayed the team's default, not the
    // restored formation.
    updateFormationVisual();
}

void NoxUITeamSelectionList::AddFlagButton(Nox_STATICS::TEAMS team) {
    auto& button = *teamButtonTemplate.Instantiate(listTeams).Get<NoxUIFlagButton>();
    button.Object().name = EnumName(team);
    button.myImage->sprite = Resources::Load<Sprite>(fmt::format("FLAG_{}", team));
    button.teamSelection = this;
    button.team = team;
    lstTeams.emplace_back(button);
}

void NoxUITeamSelectionList::buttonSelected(const NoxUIFlagButton& button) {
    teamSelected = button.team;
    StoredSettings::SetInt(TeamKey(), Nox_STATICS::getTeamIndex(teamSelected));
    StoredSettings::Save();
    teamFlag->sprite = button.myImage->sprite;
    Nox_STATICS::updateLocalization(teamName, Nox_STATICS::getTeamName(teamSelected));

    // Destruction is delayed, so each old button is detached first. Otherwise the list would never
    // become empty and this loop would not end.
    while (!listPlayers->Children().empty()) {
        SceneObject& old = *listPlayers->Children().back();
        old.SetParent(nullptr);
        old.Destroy(RemovalDelay);
    }
    lstPlayers.clear();

    const auto teamEntry = Resources::Load<TeamEntry>(fmt::format("Database/{}", teamSelected));
    // Without an entry the squad stays empty, which onFormationClicked checks for.
    if (!teamEntry)
        return;
    ShowSquad(teamEntry);
    teamCrest->sprite = teamEntry->TeamLogo->teamLogo;
    imgRating->fillAmount = teamEntry->teamRating / FullSkill;
    // The number is read back as an index into Nox_STATICS::formations, so the enum's values must
    // follow the order of that table.
    StoredSettings::SetInt(FormationKey(), ToInt(teamEntry->Formation));
    updateFormationVisual();
    // Starts with the player after the goalkeeper, so the squad needs at least two players.
    lstPlayers[FirstOutfieldSlot]->onClick();
}

void NoxUITeamSelectionList::ShowSquad(const std::shared_ptr<TeamEntry>& teamEntry) {
    for (const std::shared_ptr<PlayerEntry>& player : teamEntry->Players) {
        auto& button = *playerButtonTemplate.Instantiate(listPlayers).Get<NoxUIPlayerButton>();
        button.Object().name = player->Name;
        button.teamSelection = this;
        button.team = teamSelected;
        button.setNumber(player->number);
        button.playerName->SetText(player->Name);
        button.teamEntry = teamEntry;
        button.playerEntry = player;
        button.selectedFrame->SetActive(false);
        // Evaluated before the button is added, so it is true for the first player only. The
        // database must therefore list the goalkeeper first.
        button.gk = lstPlayers.empty();
        lstPlayers.emplace_back(button);
    }
}

void NoxUITeamSelectionList::playerSelected(const NoxUIPlayerButton& button) {
    ShowModel(button);
    const PlayerEntry& player = *button.playerEntry;
    playerName->SetText(player.Name);
    photo->sprite = Resources::Load<Sprite>(fmt::format("Photo/{}_{}", button.team, player.Name_RealLife));
    imgSpeed->fillAmount = player.topSpeed / FullSkill;
    imgAgility->fillAmount = player.agility / FullSkill;
    imgPower->fillAmount = player.shootPower / FullSkill;
    imgControl->fillAmount = player.ballControl / FullSkill;
    imgReaction->fillAmount = player.reaction / FullSkill;
}

void NoxUITeamSelectionList::ShowModel(const NoxUIPlayerButton& button) {
    const auto* menu = Object().GetInParents<NoxUICanvasMainMenu>();
    if (!menu)
        return;
    NoxSoccerPlayer& model = *(isPlayer ? menu->soccerPlayerPlayer : menu->soccerPlayerOpponent);
    Vector3& baseScale = isPlayer ? scaleSoccerPlayer : scaleSoccerOpponent;
    // The model's own scale is read once, before it has been altered here.
    if (IsZero(baseScale))
        baseScale = model.Object().LocalScale();

    model.Object().SetLocalScale(baseScale);
    model.Object().SetActive(true);
    model.initPlayer(*button.teamEntry, *button.playerEntry, button.gk);
    const float girth = button.playerEntry->weight / AverageWeight;
    // Always worked out from the base scale, so that successive choices do not add up. A player of
    // 84.7 kg gets a girth of 1.1: wider and deeper by a tenth, but no taller.
    model.Object().SetLocalScale(baseScale * Vector3{girth, 1, girth});
}

int NoxUITeamSelectionList::StoredTactic() const {
    return StoredSettings::GetIndex(TacticKey(), tatics.size());
}

void NoxUITeamSelectionList::onTaticsClicked() {
    // Wraps round, so index 4 of the five tactics is followed by 0.
    StoredSettings::SetInt(TacticKey(), (StoredTactic() + 1) % tatics.size());
    updateTaticsVisual();
}

void NoxUITeamSelectionList::updateTaticsVisual() {
    Nox_STATICS::updateLocalization(textTatics, tatics[StoredTactic()]);
    // The sprites must be in the same order as tatics, with one for each.
    imgTatics->sprite = lstTaticsSprite[StoredTactic()];
}

void NoxUITeamSelectionList::onFormationClicked() {
    if (lstPlayers.empty())
        return;
    // The picker hangs under the same canvas and serves both team lists, so it is told which list
    // and which key it works for.
    auto& picker = *Object().GetInParents<NoxUIMainCanvas>()->Object().GetInChildren<NoxUIFormationList>();
    picker.Object().SetActive(true);
    picker.openFormationList(*this, lstPlayers.front()->teamEntry, FormationKey());
}

void NoxUITeamSelectionList::updateFormationVisual() {
    const Formations formation = Nox_STATICS::formations[StoredSettings::GetIndex(FormationKey(), FormationCount)];
    textFormation->SetText(Nox_STATICS::getGoodFormationName(formation));
    // The formation's name is stored as well, under a key that depends on the side and not on the
    // object's name.
    StoredSettings::SetString(isPlayer ? "PLAYER_FORMATION" : "OPPONENT_FORMATION", EnumName(formation));
}

} // namespace Velmora
