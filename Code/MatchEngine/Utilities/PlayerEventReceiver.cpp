/*
 * Looks up the player controller above it once at start and forwards ball hits to it, dropping
 * them if none was found.
 */
#include "Code/MatchEngine/Utilities/PlayerEventReceiver.h"

#include "Platform/Scene/SceneObject.h"

namespace Velmora::MatchEngine::Utilities {

void PlayerEventReceiver::OnStart() {
    parentPlayer = Object().GetInParents<IPlayerController>();
}

void PlayerEventReceiver::BallHitEvent() {
    if (parentPlayer)
        parentPlayer->BallHitEvent();
}

} // namespace Velmora::MatchEngine::Utilities
