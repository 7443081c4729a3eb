#pragma once

#include "Code/UI/Animators/UIAnimation.h"
#include "Code/UI/Events/UIEvents.h"
#include "Platform/Core/Signal.h"
#include "Platform/Scene/Component.h"

namespace Velmora::UI {

/// A screen or pop-up: it fades one subtree of widgets in and out, and closes on CloseAllPanelsEvent.
class Panel : public Component {
public:
    /// The visible root, below the panel's own object, which stays on so as to hear its events.
    Ref<CanvasGroup> canvasGroup;
    /// Every record must be one that plays, or the panel never finishes.
    std::vector<Animators::UIAnimation> appearAnimation;
    std::vector<Animators::UIAnimation> disappearAnimation;
    bool dontDisableWhenDisappear = false;
    std::string appearSoundId;
    std::string disappearSoundId;

    Signal<> AppearedEvent;
    Signal<> DisappearEvent;
    Signal<> OnAppearingEvent;
    Signal<> OnDisappearingEvent;

    /// Switches for trying a panel out; the next frame acts on them and clears them.
    bool PreviewAppear = false;
    bool PreviewDisappear = false;

    /// True from Appear to Disappear.
    bool IsActive() const { return isActive; }
    std::span<const Animators::UIAnimation> AppearAnimations() const { return appearAnimation; }
    std::span<const Animators::UIAnimation> DisappearAnimations() const { return disappearAnimation; }

    void Appear();
    void Disappear();

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnAppearing();
    virtual void OnDisappearing();
    virtual void OnAppeared();
    virtual void Deactivated();
    virtual void OnDisappeared();
    virtual void AppearPreview() { Appear(); }
    virtual void DisappearPreview() { Disappear(); }

    void OnFrame() override;

private:
    void CloseAll(const Events::CloseAllPanelsEvent*) { Disappear(); }
    void SetTakesInput(bool value);

    bool isActive = false;
};

} // namespace Velmora::UI
