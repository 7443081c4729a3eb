/*
 * Registers a named template whose build function assembles a footballer on an object: physics
 * first, then the model, then the components that drive it. AddFootballerModel returns the parts
 * of the model, and the later steps connect those parts to the animator, the kick receiver and the
 * controller. The model must therefore exist before RelayKickFrames and AddPlayerAnimator run.
 */
#include "Content/Match/PlayerBody.h"

#include "Code/MatchEngine/Graphics/HeadLook.h"
#include "Code/MatchEngine/Graphics/IKController.h"
#include "Code/MatchEngine/Players/PlayerController/CodeBasedController.h"
#include "Code/MatchEngine/Players/PlayerController/PlayerAnimator.h"
#include "Code/MatchEngine/Players/PlayerController/PlayerControllerPrefab.h"
#include "Code/MatchEngine/Players/PlayerController/PlayerGraphic.h"
#include "Code/MatchEngine/Players/PlayerUI.h"
#include "Code/MatchEngine/Utilities/PlayerEventReceiver.h"
#include "Code/Utilities/Layers.h"
#include "Content/Footballer/FootballerModel.h"

namespace Velmora::Content {

using namespace MatchEngine::Players::PlayerController;
using MatchEngine::Utilities::PlayerBallPoint;
using MatchEngine::Utilities::PlayerEventReceiver;

namespace {

void AddPhysics(SceneObject& body) {
    auto& rigidbody = body.Add<Rigidbody>();
    rigidbody.linearDamping = 1;
    rigidbody.freezeHeight = true;
    // A collision can push him across the ground but cannot tip him over or spin him.
    rigidbody.freezeRotation = true;
    // Held at ground level by the frozen height, he has no use for the ground, the goals or the trigger volumes.
    body.Add<CapsuleCollider>().layerMask = Layers::Mask(Layers::Player, Layers::Ball);
}

PlayerAnimator& AddPlayerAnimator(const FootballerModel& model) {
    auto& ballPoint = model.object.Add<PlayerBallPoint>();
    ballPoint.ballPoints = model.ballPoints;

    auto& animator = model.object.Add<PlayerAnimator>();
    animator.gkIkController = model.ikController;
    animator.headLook = model.headLook;
    animator.ballDribbleAnimator = model.ballDribbleAnimator;
    // The ball point sits on the model's object beside the animator, and is added first so that it
    // can be handed over here.
    animator.ballPoint = ballPoint;
    return animator;
}

void RelayKickFrames(const FootballerModel& model) {
    auto& receiver = model.object.Add<PlayerEventReceiver>();
    // The receiver is both the listener and the captured reference, so the subscription lasts no
    // longer than the object it calls.
    model.animator.onEvent.Add(receiver, [&receiver](std::string_view event) {
        // Events with other names are ignored.
        if (event == BallHitEventName)
            receiver.BallHitEvent();
    });
}

void BuildBody(SceneObject& body) {
    AddPhysics(body);
    const FootballerModel model = AddFootballerModel(body);
    RelayKickFrames(model);

    auto& controller = body.Add<CodeBasedController>();
    controller.playerAnimator = AddPlayerAnimator(model);
    controller.playerGraphic = model.graphic;
    controller.playerUI = model.label;
}

} // namespace

void RegisterPlayerBody() {
    Resources::Register<PlayerControllerPrefab>("Singletons/PlayerControllerPrefab", [] {
        auto prefab = std::make_shared<PlayerControllerPrefab>();
        prefab->PlayerController = {"Player", BuildBody};
        return prefab;
    });
}

} // namespace Velmora::Content
