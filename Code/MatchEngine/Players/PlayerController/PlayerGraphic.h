#pragma once

#include <memory>
#include <vector>

#include "Platform/Scene/SceneObject.h"

namespace Velmora {
class Material;
class Renderer;
} // namespace Velmora

namespace Velmora::Database {
class PlayerEntry;
}

namespace Velmora::MatchEngine::Players::PlayerController {

class PlayerWeight;

/// The looks of a body's model. It hands them to the NoxSoccerPlayer on its parent.
class PlayerGraphic : public Component {
public:
    /// A player without a team, or none at all, is dressed as an official.
    void SetPlayer(int playerNumber, const std::shared_ptr<Material>& kitMaterial, const Database::PlayerEntry* player);
    void SetRefereeFlag(bool value);
    /// The gloves come with the keeper's kit, so this only logs.
    void SetGKGloves(bool value);

    Ref<PlayerWeight> playerWeight;
    std::vector<Ref<Renderer>> hairRenderers;
    std::vector<Ref<Renderer>> facialHairRenderers;
    Ref<Renderer> mainRenderer; ///< A body without one takes no looks.
    Ref<SceneObject> refereeFlag;
};

} // namespace Velmora::MatchEngine::Players::PlayerController

namespace Velmora::MatchEngine {
using Players::PlayerController::PlayerGraphic;
}
