#pragma once

#include <span>

#include "Platform/Animation/AnimatorGraph.h"

namespace Velmora {

/// One animator's way through one layer of its graph.
///
/// The game waits on clip events, so a state that is cut short still fires its own on time, unless a state with events
/// of its own takes over.
class LayerPlayback {
public:
    using FiredEvents = FixedVector<const AnimationClip::Event*, 8>;

    explicit LayerPlayback(const AnimatorGraph::Layer& layer);

    /// Skips to a point, 0..1, of the current clip.
    void Seek(float progress);
    void TakeTrigger(int parameter);
    void TakeBools(const AnimatorGraph& graph, std::span<const float> values);
    void Advance(float deltaTime, std::span<const float> values, FiredEvents& fired);

    /// Nothing will change until a parameter or the weight does.
    bool IsStill() const;
    bool IsHidden() const { return weight == 0; }
    /// Lays this layer over what the ones below give for the bone.
    BonePose Over(const BonePose& below, PoseSpace space, BoneIndex bone) const;

    /// A state is current from the moment that it starts to fade in.
    int StateName() const { return layer->states[playing.back().state].name; }
    int TransitionName() const { return playing.size() > 1 ? transitionName : 0; }

    float targetWeight;

private:
    static constexpr std::size_t MostPlaying = 3;

    struct Playing {
        int state = 0;
        float time = 0;
        float progress = 0;
        float fade = 1;
        float fadeTime = 0;
    };

    bool Leads(const AnimatorGraph::Transition& transition) const;
    void Enter(const AnimatorGraph::Transition& transition);
    void LeaveFinishedClip();
    void Advance(Playing& entry, float deltaTime, std::span<const float> values) const;
    void FireEvents(float deltaTime, FiredEvents& fired);

    const AnimatorGraph::Layer* layer;
    FixedVector<Playing, MostPlaying> playing; ///< Oldest first; each fades in over those before it.
    float weight;
    int transitionName = 0;
    std::span<const AnimationClip::Event> dueEvents;
    float eventTime = 0;
};

} // namespace Velmora
