/*
 * Gathers changes of parameters and weights between steps and spends them in Advance. There the
 * stride moves first, then triggers and bools may start transitions, then the layers run their
 * clocks, attachments follow, and clip events go out last. The flag steered says that something
 * changed since the last step, and still that no layer has anything left to play; together they
 * let a resting figure skip its layers.
 */
#include "Platform/Animation/Animator.h"

#include <utility>

#include "Platform/Animation/AnimationSystem.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora {

namespace {

/// A figure may be pushed along, but one that is put somewhere else must not break into a run.
constexpr float MostOverSteeredSpeed = 2.5F;
/// Seconds; enough to keep a jolt out of the legs.
constexpr float VelocityLag = 0.06F;

} // namespace

Animator::Animator(std::shared_ptr<const AnimatorGraph> sharedGraph)
    : graph(std::move(sharedGraph)), boneScales(graph->skeleton.bones.size(), Vector3{1}) {
    for (const AnimatorGraph::Parameter& parameter : graph->parameters)
        values.push_back(parameter.initial);
    for (const AnimatorGraph::Layer& layer : graph->layers)
        layers.emplace_back(layer);
    // SetTrigger keeps a parameter in the list at most once, so this room is enough.
    pendingTriggers.reserve(values.size());
    // A step of no time fills the stride's shares, since sampling reads the first share even
    // before the first step.
    if (graph->locomotion)
        stride.Advance(*graph->locomotion, {}, 0);
}

// Leaves steered alone: a float feeds the stride, which moves before the early return in Advance,
// or the pace of a clip, which a still layer does not need.
void Animator::SetFloat(int name, float value) {
    if (const int index = graph->FindParameter(name); index != AnimatorGraph::None && std::isfinite(value))
        values[index] = value;
}

float Animator::GetFloat(int name) const {
    const int index = graph->FindParameter(name);
    return index == AnimatorGraph::None ? 0 : values[index];
}

void Animator::SetBool(int name, bool value) {
    const int index = graph->FindParameter(name);
    if (index == AnimatorGraph::None || (values[index] != 0) == value)
        return;
    values[index] = value ? 1 : 0;
    steered = true;
}

void Animator::SetTrigger(int name) {
    const int index = graph->FindParameter(name);
    if (index == AnimatorGraph::None)
        return;
    // A trigger set twice counts once, at its later place: A, B, A is taken as B, A.
    std::erase(pendingTriggers, index);
    pendingTriggers.push_back(index);
    steered = true;
}

void Animator::SetLayerWeight(int layer, float weight) {
    layers.at(layer).targetWeight = Clamp01(weight);
    steered = true;
}

void Animator::Attach(BoneIndex bone, SceneObject& child) {
    attachments.push_back({bone, child});
    // Placed at once, since a still animator would skip this in its coming steps.
    PlaceAttachments();
}

void Animator::SetBoneScale(BoneIndex bone, Vector3 scale) {
    boneScales.at(bone) = scale;
    skinOutdated = true;
}

void Animator::Advance(float deltaTime) {
    skinOutdated = true;
    if (graph->locomotion)
        AdvanceStride(deltaTime);
    if (still && !steered)
        return;

    if (steered)
        TakeParameters();
    LayerPlayback::FiredEvents fired;
    for (LayerPlayback& layer : layers) {
        const int before = layer.StateName();
        layer.Advance(deltaTime, values, fired);
        // A clip that ran out may have led to a new state, whose bool transitions must be tried in
        // the next step.
        steered |= layer.StateName() != before;
    }
    still = std::ranges::all_of(layers, &LayerPlayback::IsStill);
    PlaceAttachments();
    // Comes last, so that a handler finds every layer and attachment already moved. A trigger it
    // sets waits for the next step.
    for (const AnimationClip::Event* event : fired)
        onEvent.Invoke(event->name);
}

void Animator::OnCreate() {
    AnimationSystem* system = Runtime::Find<AnimationSystem>();
    if (!system || !graph->staggered)
        return;
    const float offset = system->NextStrideOffset();
    stride = Stride(offset);
    // The new stride has no shares yet. This fills them and notes the present position, so that
    // the first step does not count the way here as travel.
    if (graph->locomotion)
        AdvanceStride(0);
    for (LayerPlayback& layer : layers)
        layer.Seek(offset);
}

void Animator::OnEnable() {
    if (AnimationSystem* system = Runtime::Find<AnimationSystem>())
        system->Add(*this);
}

void Animator::OnDisable() {
    if (AnimationSystem* system = Runtime::Find<AnimationSystem>())
        system->Remove(*this);
}

void Animator::TakeParameters() {
    // Cleared before the layers are asked, because a state entered below sets it again: a layer
    // follows at most one bool transition in a step, and a chain of them takes several.
    steered = false;
    for (LayerPlayback& layer : layers) {
        const int before = layer.StateName();
        for (const int trigger : pendingTriggers)
            layer.TakeTrigger(trigger);
        layer.TakeBools(*graph, values);
        steered |= layer.StateName() != before;
    }
    pendingTriggers.clear();
}

void Animator::AdvanceStride(float deltaTime) {
    const Locomotion& locomotion = *graph->locomotion;
    const Matrix4& place = Object().LocalToWorld();
    const Vector3 moved = Vector3(place[3]) - std::exchange(lastPosition, Vector3(place[3]));
    if (deltaTime > 0) {
        // Measured in the model, so that a larger figure takes longer steps.
        const auto along = [&](Vector3 axis) { return IsZero(axis) ? 0 : Dot(moved, axis) / SquaredLength(axis); };
        // Dividing by the squared axis length undoes the scale: at scale 2, a move of 2 along the
        // axis gives 4 / 4 = 1.
        const Vector2 covered = Vector2{along(place[0]), along(place[2])} / deltaTime;
        const Vector2 intent{values[locomotion.sidewaysParameter], values[locomotion.forwardParameter]};
        const float steeredSpeed = Clamp01(Length(intent) / locomotion.fullIntent) * values[locomotion.speedParameter];
        // With a steered speed of 2 the ground speed counts up to 5; with no intent the cap is 0,
        // so a pushed figure stays standing. A step of 0.02 s closes a third of the gap.
        velocity = Lerp(velocity, ClampLength(covered, steeredSpeed * MostOverSteeredSpeed), deltaTime / VelocityLag);
    }
    stride.Advance(locomotion, velocity, deltaTime);
}

void Animator::PlaceAttachments() const {
    for (const auto& [bone, object] : attachments) {
        if (!object)
            continue;
        const BonePose pose = Sample(PoseSpace::Model, bone);
        object->SetLocalPosition(pose.position);
        object->SetLocalRotation(pose.rotation);
        object->SetLocalScale(Vector3{pose.scale});
        if (object->IsActive() != (pose.scale > 0))
            object->SetActive(pose.scale > 0);
    }
}

} // namespace Velmora
