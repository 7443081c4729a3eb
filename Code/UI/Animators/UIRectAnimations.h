/*
 * Three adapters present a RectTransform to tweens as something movable, rotatable or scalable.
 * They keep no values of their own: each read and write goes straight to the widget, so other code
 * that moves it during a tween competes with that tween.
 */
#pragma once

#include "Code/Animation/Interfaces/TweenTargets.h"
#include "Platform/Widgets/RectTransform.h"

// These let a tween drive a widget's rectangle.
namespace Velmora::UI::Animators {

// Works on the anchored position, which has two dimensions: reading gives a z of 0, and writing
// drops z. Rotation is relative to the parent.
class UIRectMovementAnimation : public Tracked, public IMovable {
public:
    explicit UIRectMovementAnimation(Ref<RectTransform> rectTransform) : rectTransform(std::move(rectTransform)) {}

    Vector3 GetPosition() const override { return {rectTransform->anchoredPosition, 0}; }
    void SetPosition(Vector3 targetPosition) override { rectTransform->anchoredPosition = Vector2(targetPosition); }
    Quaternion GetRotation() const override { return rectTransform->Object().LocalRotation(); }
    void SetRotation(Quaternion rotation) override { rectTransform->Object().SetLocalRotation(rotation); }

private:
    Ref<RectTransform> rectTransform;
};

// Turns the widget relative to its parent, so a turn of the parent still adds to it.
class UIRectRotateAnimation : public Tracked, public IRotatable {
public:
    explicit UIRectRotateAnimation(Ref<RectTransform> rectTransform) : rectTransform(std::move(rectTransform)) {}

    Quaternion GetRotation() const override { return rectTransform->Object().LocalRotation(); }
    void SetRotation(Quaternion rotation) override { rectTransform->Object().SetLocalRotation(rotation); }

private:
    Ref<RectTransform> rectTransform;
};

// Sets the local scale, which multiplies with that of the parents: 0.5 under a parent at 2 shows
// at full size.
class UIRectScaleAnimation : public Tracked, public IScalable {
public:
    explicit UIRectScaleAnimation(Ref<RectTransform> rectTransform) : rectTransform(std::move(rectTransform)) {}

    Vector3 GetScale() const override { return rectTransform->Object().LocalScale(); }
    void SetScale(Vector3 scale) override { rectTransform->Object().SetLocalScale(scale); }

private:
    Ref<RectTransform> rectTransform;
};

} // namespace Velmora::UI::Animators
