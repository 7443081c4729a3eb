#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Code/Animation/AnimationQuery.h"
#include "Platform/Core/AnimationCurve.h"

namespace Velmora {
class CanvasGroup;
}

namespace Velmora::UI::Animators {

/// Fades one canvas group after a delay, in real time. It must stay where it is while it plays.
class UIAnimation {
public:
    using Callback = std::function<void()>;

    std::string Name = "AppearAnimation";
    bool PlayAlphaAnimation = false;
    Ref<Velmora::CanvasGroup> CanvasGroup;
    /// Progress a second.
    float AlphaSpeed = 0;
    AnimationCurve AlphaCurve;
    float AlphaDelay = 0;
    bool UseStartingAlpha = false;
    float StartingAlpha = 0;
    float TargetAlpha = 1;

    /// The callback never comes for a record that plays nothing, is stopped, or loses its player.
    void Play(const Component& player, Callback onCompleted = {});
    void Stop();
    void StopWithInstantFinish();

private:
    void StartFade(const Component& player, Callback onCompleted);

    std::vector<AnimationQuery> animations;
};

/// Plays the records side by side and calls back after the last, so never for an empty list.
void PlayAll(std::span<UIAnimation> animations, const Component& player, UIAnimation::Callback onCompleted = {});
void StopAll(std::span<UIAnimation> animations);

} // namespace Velmora::UI::Animators
