#pragma once

#include "Code/Utilities/SerializedSingletonScriptable.h"
#include "Platform/Scene/ObjectTemplate.h"

namespace Velmora::MatchEngine::Players::PlayerController {

/// Holds the template of which every player's and official's body is a copy.
class PlayerControllerPrefab : public SerializedSingletonScriptable<PlayerControllerPrefab> {
public:
    ObjectTemplate PlayerController; ///< Its root carries an IPlayerController.
};

} // namespace Velmora::MatchEngine::Players::PlayerController
