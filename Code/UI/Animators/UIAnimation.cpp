/*
 * Runs a fade as two queries in a row: a delay timer, whose end calls StartFade, and then the
 * alpha tween, whose end calls the caller's callback. Both handles go into the animations list,
 * through which Stop can reach whichever is running. PlayAll joins several records under one
 * callback.
 */
#include "Code/UI/Animators/UIAnimation.h"

#include "Code/Animation/AnimationActions/TimerAction.h"
#include "Code/Animation/AnimationActions/TweenActions.h"
#include "Code/UI/Animators/UIAlphaAnimation.h"

namespace Velmora::UI::Animators {

void UIAnimation::Play(const Component& player, Callback onCompleted) {
    if (!player.IsActiveAndEnabled())
        return;
    // Ends an earlier run first, so that two fades do not write the same alpha.
    Stop();
    if (!PlayAlphaAnimation || !CanvasGroup)
        return;
    if (UseStartingAlpha)
        CanvasGroup->alpha = StartingAlpha;

    // A query may end inside Start and change the list, so it is listed first and started through its own handle.
    AnimationQuery delay = animations.emplace_back(TimerAction(AlphaDelay).GetQuery());
    // The player is captured by reference and used again when the delay ends, so it must still
    // exist then.
    delay.Start(player, [this, &player, onCompleted = std::move(onCompleted)] { StartFade(player, onCompleted); });
}

void UIAnimation::StartFade(const Component& player, Callback onCompleted) {
    const auto alpha = std::make_shared<UIAlphaAnimation>(CanvasGroup);
    // The start value is read after the delay, so without UseStartingAlpha the fade begins from
    // whatever alpha the group has by then.
    const DynamicFloatAction action(alpha.get(), alpha->GetFloat(), TargetAlpha, AlphaSpeed, AlphaCurve);

    // The action only watches its target; the callback is what keeps it alive.
    AnimationQuery fade = animations.emplace_back(action.GetQuery());
    fade.Start(player, [alpha, onCompleted = std::move(onCompleted)] {
        if (onCompleted)
            onCompleted();
    });
}

void UIAnimation::Stop() {
    for (AnimationQuery& query : animations)
        query.Stop();
    animations.clear();
}

void UIAnimation::StopWithInstantFinish() {
    // Walks a copy, so a callback that runs during the finish can add to the list without breaking
    // the loop.
    for (AnimationQuery& query : std::vector(animations))
        query.StopWithInstantFinish();
    animations.clear();
}

void PlayAll(std::span<UIAnimation> animations, const Component& player, UIAnimation::Callback onCompleted) {
    // The callbacks share one counter: with three records it goes 3, 2, 1, 0 and the last to
    // finish calls back. A record that plays nothing never counts down, so the shared callback
    // then does not come.
    const auto pending = std::make_shared<std::size_t>(animations.size());
    for (UIAnimation& animation : animations)
        animation.Play(player, [pending, onCompleted] {
            if (--*pending == 0 && onCompleted)
                onCompleted();
        });
}

void StopAll(std::span<UIAnimation> animations) {
    for (UIAnimation& animation : animations)
        animation.Stop();
}

} // namespace Velmora::UI::Animators
