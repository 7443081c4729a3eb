/*
 * Declares the concrete tweens that an AnimationQuery steps: each pairs a target interface with an
 * end state and the curve or gradient that shapes the way there. A query calls Update once a step
 * until it returns true, or Finish to jump to the end. CopyableAction gives each class its Copy,
 * so GetQuery runs a duplicate and the original keeps its own Progress.
 */
#pragma once

#include "Code/Animation/BaseAction.h"
#include "Code/Animation/Interfaces/TweenTargets.h"
#include "Platform/Core/AnimationCurve.h"

// A target is watched by Ref, so it must be a component or otherwise Tracked. Losing it ends the run.
namespace Velmora::Animation {

class DynamicFloatAction : public CopyableAction<DynamicFloatAction> {
public:
    // Speed is progress a second, not units a second: at speed 2 a run from 1 to 0 takes half a
    // second, and so does one from 100 to 0.
    DynamicFloatAction(Ref<IDynamicFloat> dynamicFloat, float start, float end, float speed, AnimationCurve curve);

    bool Update(float deltaTime) override;
    void Finish() override;

private:
    float start;
    float end;
    AnimationCurve curve;
    Ref<IDynamicFloat> dynamicFloat;
};

class MovementAction : public CopyableAction<MovementAction> {
public:
    /// The height curve is added, unclamped, on top of the path.
    MovementAction(Ref<IMovable> movable, Vector3 targetPosition, float speed, AnimationCurve movementCurve,
                   std::optional<AnimationCurve> heightCurve = {}, bool lookForward = false);

    bool Update(float deltaTime) override;
    void Finish() override;

private:
    Vector3 startPosition;
    Vector3 targetPosition;
    AnimationCurve movementCurve;
    std::optional<AnimationCurve> heightCurve;
    bool lookForward;
    Ref<IMovable> movable;
};

class RotateAction : public CopyableAction<RotateAction> {
public:
    RotateAction(Ref<IRotatable> rotatable, Quaternion targetRotation, float speed, AnimationCurve curve);

    bool Update(float deltaTime) override;
    void Finish() override;

private:
    Quaternion startRotation;
    Quaternion targetRotation;
    AnimationCurve curve;
    Ref<IRotatable> rotatable;
};

class ScaleAction : public CopyableAction<ScaleAction> {
public:
    ScaleAction(Ref<IScalable> scalable, Vector3 targetScale, float speed, AnimationCurve scaleCurve);

    bool Update(float deltaTime) override;
    void Finish() override;

private:
    Vector3 startScale;
    Vector3 targetScale;
    AnimationCurve scaleCurve;
    Ref<IScalable> scalable;
};

class ColorAction : public CopyableAction<ColorAction> {
public:
    // The gradient holds the whole range of colours, so this action has no separate start or
    // target as the others do.
    ColorAction(Ref<IColorable> colorable, std::string colorName, float speed, Gradient gradient, float intensity);

    bool Update(float deltaTime) override;
    void Finish() override;

private:
    Gradient gradient;
    float intensity;
    Ref<IColorable> colorable;
    std::string colorName;
};

} // namespace Velmora::Animation

namespace Velmora {
using Animation::DynamicFloatAction, Animation::MovementAction, Animation::RotateAction, Animation::ScaleAction,
    Animation::ColorAction;
} // namespace Velmora
