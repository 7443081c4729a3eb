#pragma once

#include "Code/UI/GamepadInput/ISnappable.h"
#include "Platform/Widgets/ScrollRect.h"

namespace Velmora::UI::Utilities {

/// What every component that the gamepad's cursor can point at has in common. Base is a kind of Component.
template <class Base = Component>
class SnappableComponent : public Base, public GamepadInput::ISnappable {
public:
    Vector3 position() const override { return {PlacementOf(this->Object()).ScreenBounds().Center(), 0}; }
    bool blockHorizontalNavigation() const override { return false; }
    bool isSnappable() const override { return this->IsActiveAndEnabled() && IsInteractable(); }
    SceneObject* gObject() const override { return this->Object().IsBeingDestroyed() ? nullptr : &this->Object(); }

    ScrollRect* OnSnap() override { return this->Object().template GetInParents<ScrollRect>(); }
    void OnSnapLeft() override {}
    void OnClick() override {}

    virtual bool IsInteractable() const { return true; }
};

} // namespace Velmora::UI::Utilities
