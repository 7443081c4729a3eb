/*
 * Dresses a body's model for its role: a player with a team gets his own appearance and build,
 * anyone else gets an official's. The appearance itself is applied by the component on the parent
 * object.
 */
#include "Code/MatchEngine/Players/PlayerController/PlayerGraphic.h"

#include "Code/Database/PlayerEntry.h"
#include "Code/MatchEngine/Players/PlayerController/PlayerWeight.h"
#include "Platform/Core/Log.h"
#include "Platform/Rendering/Material.h"
#include "Scripts/NoxSoccerPlayer.h"

namespace Velmora::MatchEngine::Players::PlayerController {

namespace {

/// A player's build is his height in centimetres less this: the kilograms that he ought to weigh.
constexpr int HeightOverBuild = 100;

} // namespace

// The shirt number is ignored and the kit material is only logged; the looks come from the team
// and the player.
void PlayerGraphic::SetPlayer(int, const MaterialPtr& kitMaterial, const PlayerEntry* player) {
    if (!mainRenderer)
        return;
    Log::Info("SetPlayer {}", kitMaterial ? kitMaterial->name : "");

    NoxSoccerPlayer* appearance = Object().Parent() ? Object().Parent()->Get<NoxSoccerPlayer>() : nullptr;
    if (!appearance)
        return Log::Error("Player juiz ou bandeirinha, precisa arrumar.");
    if (!player || !player->team)
        return appearance->initJudgeOrFlagMan();

    appearance->initPlayer(*player->team, *player, false);
    // A player of 182 cm gets a weight of 82. Officials return earlier and keep the build they
    // had.
    playerWeight->SetWeight(static_cast<float>(player->height - HeightOverBuild));
}

void PlayerGraphic::SetRefereeFlag(bool value) {
    if (refereeFlag)
        refereeFlag->SetActive(value);
}

void PlayerGraphic::SetGKGloves(bool value) {
    if (mainRenderer)
        Log::Info("[PlayerRenderer] SetGKGloves: _GKGlovesColor {}", value ? "True" : "False");
}

} // namespace Velmora::MatchEngine::Players::PlayerController
