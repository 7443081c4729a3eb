/*
 * Runs a short stack of states that fade in over one another, the last being the current one.
 * TakeTrigger and TakeBools push a state through Enter; Advance then moves weight, clocks and
 * fades, drops what is fully covered, fires events and finally follows a transition out of an
 * ending clip. Over reads the stack without changing it. Events run on their own clock, apart from
 * the states, and the layer and its clips must outlive this object.
 */
#include "Platform/Animation/LayerPlayback.h"

namespace Velmora {

namespace {

/// Seconds in which a layer's weight crosses its whole range.
constexpr float WeightFadeTime = 0.3F;

} // namespace

LayerPlayback::LayerPlayback(const AnimatorGraph::Layer& layer)
    : targetWeight(layer.weight), layer(&layer), weight(layer.weight) {
    // The first state starts fully faded in. The stack is never empty after this, which the calls
    // to back() rely on.
    playing.push_back({});
}

void LayerPlayback::Seek(float progress) {
    Playing& current = playing[playing.size() - 1];
    // Only the time is set; the progress that Over reads follows in the next Advance.
    if (const AnimationClip* clip = layer->states[current.state].clip.get())
        current.time = progress * clip->Length();
}

void LayerPlayback::TakeTrigger(int parameter) {
    for (const AnimatorGraph::Transition& transition : layer->transitions)
        if (transition.parameter == parameter && Leads(transition))
            return Enter(transition);
}

void LayerPlayback::TakeBools(const AnimatorGraph& graph, std::span<const float> values) {
    for (const AnimatorGraph::Transition& transition : layer->transitions) {
        const int parameter = transition.parameter;
        if (parameter == AnimatorGraph::None || graph.parameters[parameter].kind != AnimatorGraph::ParameterKind::Bool)
            continue;
        // A bool stays set, so without the check on the current state a transition from any state
        // would start afresh whenever bools are taken.
        if ((values[parameter] != 0) == transition.when && transition.to != playing.back().state && Leads(transition))
            return Enter(transition);
    }
}

void LayerPlayback::Advance(float deltaTime, std::span<const float> values, FiredEvents& fired) {
    weight = MoveTowards(weight, targetWeight, deltaTime / WeightFadeTime);
    for (Playing& entry : playing)
        Advance(entry, deltaTime, values);
    // The newest state at full fade hides all the others, even those still fading, so it alone is
    // kept.
    if (playing.size() > 1 && playing.back().fade == 1) {
        playing[0] = playing.back();
        playing.Truncate(1);
    }
    // Comes before leaving the clip, because entering a state with events replaces those still
    // due.
    FireEvents(deltaTime, fired);
    LeaveFinishedClip();
}

bool LayerPlayback::IsStill() const {
    if (playing.size() > 1 || weight != targetWeight || !dueEvents.empty())
        return false;
    const AnimationClip* clip = layer->states[playing.back().state].clip.get();
    // A hidden layer counts as still even in the middle of a clip.
    return IsHidden() || !clip || clip->Length() == 0;
}

BonePose LayerPlayback::Over(const BonePose& below, PoseSpace space, BoneIndex bone) const {
    const auto shown = [&](const Playing& entry) {
        const AnimatorGraph::State& state = layer->states[entry.state];
        return state.clip && (state.bones & MaskOf(bone)) ? state.clip->Sample(space, bone, entry.progress) : below;
    };
    // The oldest entry is shown whole, whatever its fade, as there is nothing under it but the
    // layers below.
    BonePose result = shown(playing[0]);
    // Smoothstep eases both ends of the fade: 0.25 of the way shows about 0.16 of the new state.
    for (std::size_t i = 1; i < playing.size(); ++i)
        result = Blend(result, shown(playing[i]), glm::smoothstep(0.0F, 1.0F, playing[i].fade));
    return weight == 1 ? result : Blend(below, result, weight);
}

bool LayerPlayback::Leads(const AnimatorGraph::Transition& transition) const {
    return transition.from == AnimatorGraph::AnyState || transition.from == playing.back().state;
}

void LayerPlayback::Enter(const AnimatorGraph::Transition& transition) {
    // When the stack is full, the oldest state makes room, being the one that the others cover.
    if (playing.size() == MostPlaying) {
        std::shift_left(playing.begin(), playing.end(), 1);
        playing.pop_back();
    }
    // With a duration of 0 the next Advance sets the fade to 1, which makes a cut.
    playing.push_back({.state = transition.to, .fade = 0, .fadeTime = transition.duration});
    transitionName = transition.name;

    const AnimationClip* clip = layer->states[transition.to].clip.get();
    if (clip && !clip->events.empty()) {
        dueEvents = clip->events;
        eventTime = 0;
    }
}

void LayerPlayback::LeaveFinishedClip() {
    const Playing& current = playing.back();
    const AnimationClip* clip = layer->states[current.state].clip.get();
    if (!clip || clip->loops)
        return;
    for (const AnimatorGraph::Transition& transition : layer->transitions)
        if (transition.from == current.state && transition.parameter == AnimatorGraph::None &&
            current.time >= clip->Length() - transition.duration)
            return Enter(transition);
}

void LayerPlayback::Advance(Playing& entry, float deltaTime, std::span<const float> values) const {
    entry.fade = entry.fadeTime > 0 ? std::min(entry.fade + deltaTime / entry.fadeTime, 1.0F) : 1;
    const AnimatorGraph::State& state = layer->states[entry.state];
    // Progress stays at 0 for a still pose, and the division by its length below is avoided.
    if (!state.clip || state.clip->Length() == 0)
        return;

    const float length = state.clip->Length();
    entry.time += deltaTime * (state.speedParameter == AnimatorGraph::None ? 1 : values[state.speedParameter]);
    if (state.clip->loops)
        entry.time = glm::mod(entry.time, length);
    entry.progress = Clamp01(entry.time / length);
}

void LayerPlayback::FireEvents(float deltaTime, FiredEvents& fired) {
    eventTime += deltaTime;
    // A long step may pass several events, which fire in list order, so a clip must list them by
    // time. This clock ignores the pace of the clip.
    for (; !dueEvents.empty() && dueEvents.front().time <= eventTime; dueEvents = dueEvents.subspan(1))
        fired.push_back(&dueEvents.front());
}

} // namespace Velmora
