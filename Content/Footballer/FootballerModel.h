#pragma once

#include "Platform/Scene/SceneObject.h"

namespace Velmora::MatchEngine::Graphics {
class HeadLook;
class IKController;
} // namespace Velmora::MatchEngine::Graphics

namespace Velmora {
class Animator;
}

namespace Velmora::MatchEngine::Players {
class PlayerUI;
}

namespace Velmora::MatchEngine::Players::PlayerController {
class PlayerGraphic;
}

namespace Velmora::Content {

/// What a body's own components need of its model.
struct FootballerModel {
    SceneObject& object; ///< The child that carries the animator.
    Animator& animator;
    Animator& ballDribbleAnimator;
    std::array<Ref<SceneObject>, 3> ballPoints; ///< In the order of PlayerBallPoint::Situation.
    MatchEngine::Graphics::HeadLook& headLook;
    MatchEngine::Graphics::IKController& ikController;
    MatchEngine::Players::PlayerController::PlayerGraphic& graphic;
    MatchEngine::Players::PlayerUI& label;
};

/// The clip event at the kick frame of every ball hit.
inline constexpr std::string_view BallHitEventName = "BallHitEvent";

/// Gives a body its NoxSoccerPlayer, an animated model and a label. Call it from the body's builder.
FootballerModel AddFootballerModel(SceneObject& body);

/// Registers the animator graphs, meshes, skins, hair, kits and portraits, and the template "MenuFootballer": a finer
/// figure about 1.75 m tall that stands at its origin facing +z, with a NoxSoccerPlayer on its root.
void RegisterFootballer();

} // namespace Velmora::Content
