/*
 * Moves floats, positions, rotations, scales and colours along a curve or gradient. In each action
 * Update advances Progress, evaluates the curve there and writes the result, while Finish writes
 * an end value without going through the steps between. Movement, rotation and scaling read their
 * starting value in the constructor, so a change made to the object before the first Update is
 * overwritten.
 */
#include "Code/Animation/AnimationActions/TweenActions.h"

namespace Velmora::Animation {

DynamicFloatAction::DynamicFloatAction(Ref<IDynamicFloat> dynamicFloat, float start, float end, float speed,
                                       AnimationCurve curve)
    : CopyableAction(speed), start(start), end(end), curve(std::move(curve)), dynamicFloat(std::move(dynamicFloat)) {}

bool DynamicFloatAction::Update(float deltaTime) {
    const bool done = Advance(deltaTime);
    // Written after Advance, so the update that completes the action still sets a value. From 10
    // to 20, a curve value of 0.25 gives 12.5.
    dynamicFloat->SetFloat(Lerp(start, end, curve.Evaluate(Progress)));
    return done;
}

void DynamicFloatAction::Finish() {
    dynamicFloat->SetFloat(end);
}

// The starting position is read through the parameter that is later moved from, so startPosition
// must be declared before movable: members are initialized in order of declaration, not in the
// order of this list.
MovementAction::MovementAction(Ref<IMovable> movable, Vector3 targetPosition, float speed, AnimationCurve movementCurve,
                               std::optional<AnimationCurve> heightCurve, bool lookForward)
    : CopyableAction(speed), startPosition(movable->GetPosition()), targetPosition(targetPosition),
      movementCurve(std::move(movementCurve)), heightCurve(std::move(heightCurve)), lookForward(lookForward),
      movable(std::move(movable)) {}

bool MovementAction::Update(float deltaTime) {
    const bool done = Advance(deltaTime);
    Vector3 position = Lerp(startPosition, targetPosition, movementCurve.Evaluate(Progress));
    // The height comes on top of the straight path: halfway from y 0 to y 2, a height of 3 gives y
    // 4.
    if (heightCurve)
        position.y += heightCurve->Evaluate(Progress);
    // The direction runs from the current position to the new one, so it must be worked out before
    // SetPosition; afterwards the difference would be zero.
    if (lookForward)
        movable->SetRotation(LookRotation(position - movable->GetPosition()));
    movable->SetPosition(position);
    return done;
}

void MovementAction::Finish() {
    // Goes straight to the target, with no height added and the rotation left as it is.
    movable->SetPosition(targetPosition);
}

RotateAction::RotateAction(Ref<IRotatable> rotatable, Quaternion targetRotation, float speed, AnimationCurve curve)
    : CopyableAction(speed), startRotation(rotatable->GetRotation()), targetRotation(targetRotation),
      curve(std::move(curve)), rotatable(std::move(rotatable)) {}

bool RotateAction::Update(float deltaTime) {
    const bool done = Advance(deltaTime);
    rotatable->SetRotation(Slerp(startRotation, targetRotation, curve.Evaluate(Progress)));
    return done;
}

void RotateAction::Finish() {
    rotatable->SetRotation(targetRotation);
}

ScaleAction::ScaleAction(Ref<IScalable> scalable, Vector3 targetScale, float speed, AnimationCurve scaleCurve)
    : CopyableAction(speed), startScale(scalable->GetScale()), targetScale(targetScale),
      scaleCurve(std::move(scaleCurve)), scalable(std::move(scalable)) {}

bool ScaleAction::Update(float deltaTime) {
    const bool done = Advance(deltaTime);
    scalable->SetScale(Lerp(startScale, targetScale, scaleCurve.Evaluate(Progress)));
    return done;
}

void ScaleAction::Finish() {
    scalable->SetScale(targetScale);
}

// No starting colour is read: the gradient holds the whole course, and the first update replaces
// whatever colour was there.
ColorAction::ColorAction(Ref<IColorable> colorable, std::string colorName, float speed, Gradient gradient,
                         float intensity)
    : CopyableAction(speed), gradient(std::move(gradient)), intensity(intensity), colorable(std::move(colorable)),
      colorName(std::move(colorName)) {}

bool ColorAction::Update(float deltaTime) {
    const bool done = Advance(deltaTime);
    colorable->SetColor(colorName, gradient.Evaluate(Progress).Scaled(intensity));
    return done;
}

void ColorAction::Finish() {
    colorable->SetColor(colorName, gradient.Evaluate(1));
}

} // namespace Velmora::Animation
