/*
 * Feeds a footballer's animator with parameters and picks the animation for each kick. Creation
 * caches one hash per parameter, and the setters and getters go through that cache, so they rely
 * on OnCreate having run. A kick passes through PlayBallHitAnimation, which settles on an
 * animation from the blockers, the options table, the ball's height and a pending throw-in, then
 * fires its right- or left-footed twin. Separately, the frame callbacks pass the running speed to
 * the ball's own animator and keep a contact shadow under each foot.
 */
#include "Code/MatchEngine/Players/PlayerController/PlayerAnimator.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Code/MatchEngine/EngineOptions/EngineOptions_BallHitAnimations.h"
#include "Code/MatchEngine/Graphics/EventRenderer/FootShadowRenderer.h"
#include "Code/MatchEngine/Graphics/HeadLook.h"
#include "Code/MatchEngine/Players/PlayerController/PlayerGraphic.h"
#include "Code/Utilities/AnimatorEnumHasher.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Core/Time.h"
#include "Platform/Rendering/Renderer.h"

namespace Velmora::MatchEngine::Players::PlayerController {

using Variable = PlayerAnimatorVariable;

namespace {

constexpr std::string_view BALL_DRIBBLE_SPEED_ANIMATOR_FLOAT_NAME = "Speed";
/// A foot that is lifted this many metres casts no contact shadow.
constexpr float FOOT_SHADOW_REACH = 0.15F;

// Both names of one ball hit. FootedAnim accepts either and returns the one for the kick's side.
struct Twins {
    Variable right;
    Variable left;
};

// A ball hit that is missing here is never mirrored: FootedAnim returns it as it was given.
constexpr Twins BALL_HITS[] = {
    {Variable::Pass_R, Variable::Pass_L},
    {Variable::LongBall_R, Variable::LongBall_L},
    {Variable::Shoot_R, Variable::Shoot_L},
    {Variable::Header_R, Variable::Header_L},
    {Variable::GroundHeader_R, Variable::GroundHeader_L},
    {Variable::Volley_R, Variable::Volley_L},
    {Variable::Throw_R, Variable::Throw_L},
    {Variable::GKDegage_R, Variable::GKDegage_L},
};

/// How a ball that has only just been taken is played at that height, if not with the requested kick.
std::optional<Variable> FirstTimeHit(const EngineOptions_BallHitAnimations& options, float height, bool disableVolley) {
    // The bounds are exclusive, so a ball exactly at a limit belongs to no band and keeps the
    // requested kick. If volleys ran from 0.6 to 1.4, a ball at 1.0 would be a volley, or a header
    // with volleys disabled, and one at 1.4 neither.
    const bool atVolleyHeight = height > options.BALL_HEIGHT_VOLLEY_START && height < options.BALL_HEIGHT_VOLLEY_END;
    const bool atStoopingHeight =
        height > options.BALL_HEIGHT_GROUND_HEADER_UNTIL && height < options.BALL_HEIGHT_VOLLEY_START;
    const bool atHeadHeight = height > options.BALL_HEIGHT_VOLLEY_END || (atVolleyHeight && disableVolley);

    // A hit that the table does not enable is passed over without trying another band: at volley
    // height with volleys allowed but not enabled, the result is empty rather than a header.
    if (atVolleyHeight && !disableVolley && options.AnimSettings.Find(Variable::Volley_R))
        return Variable::Volley_R;
    if (atStoopingHeight && options.AnimSettings.Find(Variable::GroundHeader_R))
        return Variable::GroundHeader_R;
    if (atHeadHeight && options.AnimSettings.Find(Variable::Header_R))
        return Variable::Header_R;
    return std::nullopt;
}

/// The requested animation when it is enabled, else the table's first enabled one, else its first.
Variable EnabledOrFallback(const EngineOptions_BallHitAnimations& options, Variable requested) {
    const auto& entries = options.AnimSettings.Entries;
    // An empty table restricts nothing, and this test also keeps front() below from being called
    // on an empty list.
    if (entries.empty() || options.AnimSettings.Find(requested))
        return requested;
    const auto enabled = std::ranges::find_if(entries, [](const auto& entry) { return entry.Val; });
    return enabled != entries.end() ? enabled->Id : entries.front().Id;
}

// Leaves both arguments empty when there is no shadow renderer, which is what OnLateFrame and
// OnDestroy test for. The material is fetched along with the shadow because its strength is
// rewritten in each late frame.
void TakeFootShadow(Ref<SceneObject>& shadow, std::shared_ptr<Material>& material) {
    const auto& shadows = Graphics::EventRenderer::FootShadowRenderer::Current();
    if (!shadows)
        return;
    shadow = shadows->Get();
    shadow->SetActive(true);
    material = shadow->GetInChildren<Renderer>()->OwnMaterial();
}

} // namespace

void PlayerAnimator::OnCreate() {
    animator = Object().Get<Animator>();
    playerGraphic = Object().Get<PlayerGraphic>();
    // Each name that the animator reports must match an enumerator, as the parse result is used
    // unchecked. The enumerator's value is the index, so ParameterCount has to stay last to size
    // the array.
    for (const auto& [name, hash] : AnimatorEnumHasher::GetHashes<Variable>(*animator))
        animatorVariableHashes[ToInt(*ParseEnum<Variable>(name))] = hash;
    TakeFootShadow(footLShadow, footLMaterial);
    TakeFootShadow(footRShadow, footRMaterial);
}

// The shadows are switched off, not destroyed, since they came from the shared renderer.
void PlayerAnimator::OnDestroy() {
    for (const Ref<SceneObject>& shadow : {footLShadow, footRShadow})
        if (shadow)
            shadow->SetActive(false);
}

void PlayerAnimator::OnFrame() {
    constexpr int speed = Animator::StringToHash(BALL_DRIBBLE_SPEED_ANIMATOR_FLOAT_NAME);
    // The idle speed is subtracted so that the ball rests when he does: a MoveSpeed of 0.5 gives
    // 0, and 2 gives 1.5.
    if (ballDribbleAnimator)
        ballDribbleAnimator->SetFloat(speed, GetFloat(Variable::MoveSpeed) - IDLE_MOVE_SPEED);
}

void PlayerAnimator::OnLateFrame() {
    if (footLShadow)
        PlaceFootShadow(*footLShadow, *footLMaterial, HumanBone::LeftFoot);
    if (footRShadow)
        PlaceFootShadow(*footRShadow, *footRMaterial, HumanBone::RightFoot);
}

void PlayerAnimator::PlaceFootShadow(SceneObject& shadow, Material& material, HumanBone foot) const {
    static const Quaternion lyingFlat = Euler(90, 0, 0);
    const BonePose bone = animator->BoneInWorld(foot);
    const Vector3 toes = bone.rotation * Axis::Forward;
    // The bone's position is shifted along the toes, which puts the shadow under the foot rather
    // than the ankle.
    shadow.SetPosition(bone.position + toes * footShadowForwardOffset);
    shadow.SetRotation(LookRotation(Flat(toes)) * lyingFlat);
    // Strength falls with the bone's world height, so this counts on a pitch at height 0. A bone
    // at 0.05 gives 0.10, and from 0.15 upwards the shadow is gone.
    material.SetFloat("_Power", std::max(0.0F, FOOT_SHADOW_REACH - bone.position.y));
}

void PlayerAnimator::SetFloat(Variable variable, float value) {
    if (!IsActive())
        return;
    animator->SetFloat(Hash(variable), value);
    // The running speed also drives the shirt's movement, from 1.5 at the idle speed of 0.5
    // upwards.
    if (variable == Variable::MoveSpeed && playerGraphic->mainRenderer)
        playerGraphic->mainRenderer->OwnMaterial()->SetFloat("_FakeClothPower", value + 1);
}

float PlayerAnimator::GetFloat(Variable variable) const {
    return IsActive() ? animator->GetFloat(Hash(variable)) : 0;
}

void PlayerAnimator::SetBool(Variable variable, bool value) {
    if (IsActive())
        animator->SetBool(Hash(variable), value);
}

bool PlayerAnimator::GetBool(Variable variable) const {
    return IsActive() && animator->GetBool(Hash(variable));
}

void PlayerAnimator::SetTrigger(Variable variable) {
    if (!IsActive())
        return;
    Log::Info("[PlayerRenderer] SetTrigger () => {}", variable);
    animator->SetTrigger(Hash(variable));
}

void PlayerAnimator::SetLayerWeight(int layer, float weight) {
    if (IsActive())
        animator->SetLayerWeight(layer, weight);
}

void PlayerAnimator::SetLook(float deltaTime, Vector3 worldPosition, float weight) {
    if (headLook)
        headLook->SetTarget(deltaTime, worldPosition, weight);
}

bool PlayerAnimator::IsCurrentClipBlocker(std::span<const std::string> names) const {
    const int state = animator->CurrentStateHash(0);
    const int transition = animator->CurrentTransitionHash(0);
    return std::ranges::any_of(names, [&](const std::string& name) {
        const int clip = AnimatorHash(name);
        // A transition has its own hash, built from the state it leads to. Zero stands for no
        // transition and must not be compared.
        return clip == state || (transition != 0 && AnimatorHash("Transition", clip) == transition);
    });
}

// The choices below run from weakest to strongest, each overwriting the one before: the enabled
// request, the first-time hit, then the throw-in.
bool PlayerAnimator::PlayBallHitAnimation(Vector3 targetVelocity, Variable defaultAnim, Variable& result,
                                          float ballHoldTime, bool disableVolley) {
    const EngineOptions_BallHitAnimations& options = *EngineOptions_BallHitAnimations::Current();
    // Set before the blocker test, so the caller gets a defined value even when the kick is
    // refused.
    result = defaultAnim;
    if (IsCurrentClipBlocker(options.BallHitActionBlockers))
        return false;

    result = EnabledOrFallback(options, defaultAnim);
    // Height counts only just after the ball was taken. With a hold at 10.0 s and an offset of
    // 0.4, a kick at 10.3 looks at the height and one at 10.4 does not.
    if (Time::Now() < ballHoldTime + options.SPECIAL_BALL_HIT_TIME_OFFSET)
        result = FirstTimeHit(options, Ball::Current()->Position().y, disableVolley).value_or(result);
    if (GetBool(Variable::ThrowInIdle)) {
        result = Variable::Throw_R;
        // Cleared at once, or his next kick would be played as a throw too.
        SetBool(Variable::ThrowInIdle, false);
    }
    // Only the trigger is mirrored. The result keeps its unmirrored name, which the kicking code
    // compares with right-footed names.
    SetTrigger(FootedAnim(result, targetVelocity));
    return true;
}

Variable PlayerAnimator::FootedAnim(Variable defaultAnim, Vector3 targetVelocity) const {
    const bool isToHisLeft = SignedAngle(targetVelocity, Object().Forward()) > 0;
    for (const auto [right, left] : BALL_HITS)
        if (defaultAnim == right || defaultAnim == left)
            return isToHisLeft ? right : left;
    return defaultAnim;
}

} // namespace Velmora::MatchEngine::Players::PlayerController
