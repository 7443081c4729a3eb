#pragma once

#include "Code/UI/Animators/UIAnimation.h"
#include "Code/UI/Utilities/AbstractInteractiveUI.h"
#include "Code/UI/Utilities/SnappableComponent.h"

namespace Velmora::UI {

/// A button, or any other element that fades as it comes and goes, is pointed at and is clicked.
class InteractiveUIElement : public Utilities::SnappableComponent<AbstractInteractiveUI> {
public:
    using Animations = std::vector<Animators::UIAnimation>;

    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> rectTransform;
    /// Every record of the appear, disappear and click lists must be one that plays.
    Animations appearAnimation;
    Animations disappearAnimation;
    Animations pointerHoverAnimation;
    Animations pointerExitAnimation;
    Animations pointerClickAnimation;
    bool dontWaitAnimationToEnableInteraction = false;
    bool keepGameObjectActiveWhenDisappeared = false;
    bool isInteractionEverEnabled = true;

    Signal<> onClick;
    /// After the click's animations.
    Signal<> onLateClick;
    Signal<> onHover;
    Signal<> onUnHover;
    Signal<> onAppeared;

    bool IsInteractable() const override { return isInteractionEverEnabled && isInteractable; }
    void SetIsInteractable(bool value) { isInteractable = value; }
    void SetRaycast(bool value);

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    ScrollRect* OnSnap() override;
    void OnSnapLeft() override;
    void OnClick() override;

    virtual void Appear();
    virtual void Disappear();
    virtual void StopAll(bool ignoreAppearAnimations);

    /// These two give false when the element only took note, being busy or not interactable.
    bool PointerEnter();
    bool PointerExit();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Set while the click's animations run.
    bool blockAnimations = false;

private:
    bool ShowHover(bool hovered, Animations& look, const Signal<>& announcement);
    void FinishAppearing();
    void FinishClick();

    bool isInteractable = true;
    bool isHovered = false;
};

} // namespace Velmora::UI
