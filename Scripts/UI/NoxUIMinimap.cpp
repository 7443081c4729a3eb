/*
 * Draws the players and the ball of the running match as markers on a small pitch and fills a card
 * for each side. Nothing happens until OnStart has measured the pitch image, a match exists and
 * the scoreboard has been found. From then on each frame sets the visibility, and once the players
 * are there it moves the markers and updates the cards. The scoreboard's opacity decides when the
 * map may appear, so that the two are not seen together.
 */
#include "Scripts/UI/NoxUIMinimap.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/GameTeam.h"
#include "Code/MatchEngine/MatchDetails.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/MatchTeam.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Code/UI/MatchThemes/BigScorePanel.h"
#include "Platform/Core/Time.h"
#include "Platform/Widgets/CanvasGroup.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Text.h"
#include "Scripts/NoxMatchManager.h"

namespace Velmora {
namespace {

using MatchEngine::MatchManager;
using MatchEngine::PlayerBase;

void Colour(std::span<const Ref<Image>> markers, const KitEntry& kit) {
    for (const Ref<Image>& marker : markers)
        marker->Object().Children().front()->Get<Image>()->color = kit.mainColor;
}

} // namespace

void NoxUIMinimap::OnStart() {
    matchManager = Scenes::Find<NoxMatchManager>();
    soccerFieldIU = soccerField->Size();
    playerLeft->SetActive(false);
    playerRight->SetActive(false);
    // OnFrame waits for this, since getUIPosition needs the size measured above.
    started = true;
}

void NoxUIMinimap::OnFrame() {
    const MatchManager* match = MatchManager::Current();
    if (!started || !match)
        return;
    // The search is made only once, in the first frame that has a match. If it finds nothing, the
    // minimap stays idle.
    if (!std::exchange(hasLookedForScoreboard, true))
        bigScorePanel = Scenes::Find<UI::MatchThemes::BigScorePanel>();
    if (!bigScorePanel)
        return;

    // Comes before the check on the players, so that hideTime runs down even while the teams are
    // still being filled.
    UpdateVisibility(bigScorePanel->canvasGroup->alpha);
    if (match->GameTeam1->GamePlayers.size() <= 1)
        return;
    // The kits are applied once only; a later change of kit would need this flag reset.
    if (!std::exchange(hasColouredMarkers, true))
        ColourMarkers();
    PlaceMarkers(lstHome, *match->GameTeam1);
    PlaceMarkers(lstAway, *match->GameTeam2);
    ball->rectTransform()->anchoredPosition = getUIPosition(match->ball->Position());
    UpdateCards(*match);
}

/// Each side in the colour of the kit that it wears, which is known once the sides are on the pitch.
void NoxUIMinimap::ColourMarkers() {
    const auto& match = MatchManager::CurrentMatchDetails();
    Colour(lstHome, match ? *match->HomeKit() : *matchManager->playerTeamEntry->HomeKit);
    Colour(lstAway, match ? *match->AwayKit() : *matchManager->opponentTeamEntry->HomeKit);
}

void NoxUIMinimap::UpdateVisibility(float scoreboardOpacity) {
    hideTime -= Time::Delta();
    // The scoreboard must have been fully shown since hideTime ran out. Raising hideTime above
    // zero again drops canShow, so the map then waits for another full showing.
    canShow = hideTime <= 0 && (canShow || scoreboardOpacity == 1);
    // The map fades in over one game second once the scoreboard is wholly gone, but vanishes at
    // once when any of it returns.
    myCanvasGroup->alpha = canShow && scoreboardOpacity == 0 ? Clamp01(myCanvasGroup->alpha + Time::Delta()) : 0;
}

// The pitch is measured from a corner and the image from its middle, hence the half that is taken
// off. On a pitch 100 long and an image 200 wide, x = 25 gives 200 * 25 / 100 - 100 = -50. A
// current match is required.
Vector2 NoxUIMinimap::getUIPosition(Vector3 position) const {
    return soccerFieldIU * Vector2(position.x, position.z) / MatchManager::Current()->SizeOfField() -
           soccerFieldIU / 2.0F;
}

void NoxUIMinimap::PlaceMarkers(std::span<const Ref<Image>> markers, const MatchEngine::GameTeam& team) const {
    // The shorter list sets the limit; markers beyond it stay where they are.
    for (std::size_t slot = 0; slot < std::min(markers.size(), team.GamePlayers.size()); ++slot)
        markers[slot]->rectTransform()->anchoredPosition = getUIPosition(team.GamePlayers[slot]->Position());
}

// Sides are compared, never nations or flags: one nation may play on both.
void NoxUIMinimap::UpdateCards(const MatchManager& match) {
    // The user's card changes sides with the teams: as GameTeam1 the user is on the left in the
    // first half and on the right afterwards.
    const bool userPlaysLeft = match.UserTeam() == match.GameTeam1 && match.halfIndex == 1;
    if (match.activePlayer) {
        ShowCard(userPlaysLeft, *match.activePlayer);
        // After such a change the other card still shows one of the user's own players. It is
        // hidden until an opponent takes it over.
        if (shownLeft && shownRight && shownLeft->GameTeam == shownRight->GameTeam)
            (userPlaysLeft ? playerRight : playerLeft)->SetActive(false);
    }
    if (match.ball->HolderTeam() == match.GameTeam2)
        ShowCard(!userPlaysLeft, *match.ball->HolderPlayer());
}

void NoxUIMinimap::ShowCard(bool onTheLeft, const PlayerBase& player) {
    (onTheLeft ? playerLeft : playerRight)->SetActive(true);
    // The card is activated before this check, because UpdateCards may have hidden it while it
    // still held the same player. The check spares loading the flag and setting the texts every
    // frame.
    Ref<const PlayerBase>& shown = onTheLeft ? shownLeft : shownRight;
    if (shown == &player)
        return;
    shown = player;
    const Nox_STATICS::TEAMS nation = player.GameTeam->Team->Team->team;
    (onTheLeft ? flagLeft : flagRight)->sprite = Resources::Load<Sprite>(fmt::format("FLAG_{}", nation));
    (onTheLeft ? textNumberLeft : textNumberRight)->SetText(std::to_string(player.MatchPlayer->Number));
    (onTheLeft ? textNameLeft : textNameRight)->SetText(player.MatchPlayer->Player->Name);
}

} // namespace Velmora
