#pragma once

#include "Code/Database/TeamEntry.h"
#include "Platform/Scene/ObjectTemplate.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/ScrollRect.h"
#include "Platform/Widgets/Text.h"

namespace Velmora {

class NoxUIFlagButton;
class NoxUIPlayerButton;

/// One side's half of the team selection. Its object's name begins the keys of its stored tactic and formation.
class NoxUITeamSelectionList : public Component {
public:
    /// Keys of the string table.
    static constexpr std::array<const char*, 5> tatics{"Offensive", "Defensive", "Balanced", "Counter Attack",
                                                       "High Pressure"};

    bool isPlayer = false;
    Nox_STATICS::TEAMS teamSelected = Nox_STATICS::TEAMS::NONE;

    ObjectTemplate teamButtonTemplate;
    Ref<SceneObject> listTeams;
    Ref<ScrollRect> rectTeams;
    std::vector<Ref<NoxUIFlagButton>> lstTeams;
    Ref<Image> teamFlag;
    Ref<Image> teamCrest;
    Ref<Text> teamName;
    Ref<Image> imgRating;

    ObjectTemplate playerButtonTemplate;
    Ref<SceneObject> listPlayers;
    std::vector<Ref<NoxUIPlayerButton>> lstPlayers;
    Ref<Text> playerName;
    Ref<Image> photo;
    Ref<Image> imgSpeed;
    Ref<Image> imgAgility;
    Ref<Image> imgPower;
    Ref<Image> imgControl;
    Ref<Image> imgReaction;

    std::vector<std::shared_ptr<Sprite>> lstTaticsSprite;
    Ref<Image> imgTatics;
    Ref<Text> textTatics;
    Ref<Text> textFormation;

    void buttonSelected(const NoxUIFlagButton& button);
    void playerSelected(const NoxUIPlayerButton& button);

    void onTaticsClicked();
    void updateTaticsVisual();
    void onFormationClicked();
    void updateFormationVisual();

private:
    void OnStart() override { updateTeamList(); }

    void updateTeamList();
    void AddFlagButton(Nox_STATICS::TEAMS team);
    void ShowSquad(const std::shared_ptr<TeamEntry>& teamEntry);
    void ShowModel(const NoxUIPlayerButton& button);

    std::string_view TeamKey() const { return isPlayer ? "PLAYER_TEAM" : "OPPONENT_TEAM"; }
    std::string TacticKey() const { return Object().name + "_TACTIC_SELECTED"; }
    std::string FormationKey() const { return Object().name + "_FORMATION_SELECTED"; }
    int StoredTactic() const;

    /// The display models' scales for a player of average weight; zero until first read from the model.
    Vector3 scaleSoccerPlayer;
    Vector3 scaleSoccerOpponent;
};

} // namespace Velmora
