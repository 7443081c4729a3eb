/*
 * Fits a player's body to his record and skills, and hands requests on to the animator, the
 * graphic and the name display. OnCreate finds the rigid body and the capsule that SetPlayer then
 * fills in, so it has to run before SetPlayer. SetPlayer leaves the body kinematic, and
 * SetIsPhysicsEnabled later switches the rigid body and the capsule together. The shadow is a
 * separate object that exists only if a renderer was there to supply it, so its users check for it
 * first.
 */
#include "Code/MatchEngine/Players/PlayerController/CodeBasedController.h"

#include "Code/MatchEngine/Graphics/EventRenderer/ShadowRenderer.h"
#include "Code/MatchEngine/MatchManager.h"
#include "Code/MatchEngine/MatchPlayer.h"
#include "Code/MatchEngine/Players/PlayerBase.h"
#include "Code/MatchEngine/Players/PlayerController/PlayerAnimator.h"
#include "Code/MatchEngine/Players/PlayerController/PlayerGraphic.h"
#include "Code/MatchEngine/Players/PlayerUI.h"
#include "Code/Utilities/Layers.h"

namespace Velmora::MatchEngine::Players::PlayerController {

namespace {

// The capsule, in metres before the body's scale. A keeper's is slimmer: he is meant to stop the ball by diving.
constexpr float RADIUS_PER_KG = 1.25F / 180;
constexpr float KEEPER_RADIUS_SHARE = 0.5F;
// A height of 180 cm gives 1.44 before the jump skill is added.
constexpr float CM_PER_CAPSULE_METRE = 125;
constexpr float HEIGHT_PER_JUMP_SKILL = 0.4F / 100;

// The scale is 1.1 for 80 kg, and the next factor gives 1.044 for 180 cm.
constexpr float WIDTH_SCALE_PER_KG = 0.01375F;
constexpr float HEIGHT_SCALE_PER_CM = 0.0058F;

/// The animator's Agility runs from a half, for the least agile player, to one.
float AnimatorAgility(int agility) {
    // The cast keeps the division in floating point: an agility of 60 gives 0.8, where whole
    // numbers would drop the 0.3.
    return static_cast<float>(agility) / 200 + 0.5F;
}

} // namespace

void CodeBasedController::OnCreate() {
    rigidbody = Object().Get<Rigidbody>();
    collider = Object().Get<CapsuleCollider>();
    // The handler is looked up at each collision, so one that is set or replaced later still takes
    // effect.
    rigidbody->onCollisionEnter = [this](const Collision& collision) {
        if (collisionEnterEvent)
            collisionEnterEvent(collision);
    };
}

void CodeBasedController::OnStart() {
    // Without a player there is no record to read, so agility and name keep what they had.
    if (!basePlayer)
        return;
    const MatchPlayer& matchPlayer = *basePlayer->MatchPlayer;
    playerAnimator->SetFloat(PlayerAnimatorVariable::Agility, AnimatorAgility(matchPlayer.ActualAgility()));
    playerUI->SetName(matchPlayer.Player->Name);
}

void CodeBasedController::OnLateFrame() {
    // The shadow does not hang on the body, so it has to be moved after it every frame.
    if (shadow)
        shadow->SetPosition(Position());
}

void CodeBasedController::OnDestroy() {
    if (shadow)
        shadow->SetActive(false);
}

void CodeBasedController::SetPlayer(int /*number*/, PlayerBase& playerBase, std::shared_ptr<Material> kitMaterial) {
    Log::Info("[PlayerBase] Set Player ()");
    const PlayerEntry& record = *playerBase.MatchPlayer->Player;
    basePlayer = playerBase;
    Object().name = record.Name;
    Object().layer = Layers::Player;

    // A rigid body needs a positive mass, so a strength below 1 still counts as 1.
    rigidbody->mass = std::max(playerBase.MatchPlayer->GetStrength(), 1.0F);
    rigidbody->SetKinematic(true);
    FitCollider(playerBase);

    playerGraphic->SetPlayer(0, kitMaterial, &record);
    playerGraphic->SetGKGloves(playerBase.IsGK());
    // Width serves for both x and z, which keeps the capsule round; only y follows the height.
    const float width = static_cast<float>(record.weight) * WIDTH_SCALE_PER_KG;
    Object().SetLocalScale({width, static_cast<float>(record.height) * HEIGHT_SCALE_PER_CM, width});
    Log::Info("Height: {} - Weight {}", record.height, record.weight);

    if (const auto& shadows = Graphics::EventRenderer::ShadowRenderer::Current()) {
        shadow = shadows->Get();
        shadow->SetActive(true);
    }
}

// Sizes are local, so the object's scale multiplies them. At 72 kg the radius is 0.5, or 0.25 for
// a keeper. At 180 cm with a jump of 50 the height is 1.44 + 0.2 = 1.64.
void CodeBasedController::FitCollider(const PlayerBase& player) {
    const PlayerEntry& record = *player.MatchPlayer->Player;
    collider->radius = static_cast<float>(record.weight) * RADIUS_PER_KG * (player.IsGK() ? KEEPER_RADIUS_SHARE : 1);
    collider->height = static_cast<float>(record.height) / CM_PER_CAPSULE_METRE +
                       static_cast<float>(player.MatchPlayer->ActualJump()) * HEIGHT_PER_JUMP_SKILL;
    // Half the height up puts the capsule's lower end at the object's origin, where the feet are.
    collider->center = {0, collider->height / 2, 0};
    if (const auto& match = MatchManager::Current(); match && match->PlayerColliderMaterial)
        collider->material = *match->PlayerColliderMaterial;
}

void CodeBasedController::SetIsPhysicsEnabled(bool isEnabled) {
    m_IsPhysicsEnabled = isEnabled;
    // A kinematic body is not pushed by forces or contacts, so this flag is the inverse of the
    // other two.
    rigidbody->SetKinematic(!isEnabled);
    collider->SetEnabled(isEnabled);
}

void CodeBasedController::SetAsLineReferee() {
    playerGraphic->SetRefereeFlag(true);
}

void CodeBasedController::SetOffside(bool isShown) {
    playerUI->ShowOffside(isShown);
}

void CodeBasedController::SetUI(bool isShown) {
    playerUI->ShowName(isShown);
}

void CodeBasedController::SetHeadLook(float dT, Vector3 target, float weight) {
    playerAnimator->SetLook(dT, target, weight);
}

bool CodeBasedController::HitBall(Vector3 targetVelocity, PlayerAnimatorVariable animatorVariable,
                                  PlayerAnimatorVariable& result, float ballHoldTime, bool disableVolley) {
    return playerAnimator->PlayBallHitAnimation(targetVelocity, animatorVariable, result, ballHoldTime, disableVolley);
}

void CodeBasedController::BallHitEvent() {
    if (basePlayer)
        basePlayer->BallHitEvent();
}

bool CodeBasedController::IsAnimationABlocker(std::span<const std::string> clips) const {
    return playerAnimator->IsCurrentClipBlocker(clips);
}

} // namespace Velmora::MatchEngine::Players::PlayerController
