/*
 * Holds a list of fades and passes play, stop and instant finish on to them; the list must not
 * grow or shrink during play, since pending callbacks point at its elements.
 */
#pragma once

#include "Code/UI/Animators/UIAnimation.h"

namespace Velmora::UI::Animators {

/// Several fades played as one.
class UIArrayAnimation {
public:
    std::vector<UIAnimation> animations;

    void Play(const Component& player, UIAnimation::Callback onCompleted = {}) {
        PlayAll(animations, player, std::move(onCompleted));
    }

    void Stop() { StopAll(animations); }

    void StopWithInstantFinish() {
        for (UIAnimation& animation : animations)
            animation.StopWithInstantFinish();
    }
};

} // namespace Velmora::UI::Animators
