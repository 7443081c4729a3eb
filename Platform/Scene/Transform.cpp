/*
 * Stores the local values and works out the world pose only when it is read. Setters mark this
 * transform and its dependants outdated, and Refresh rebuilds the pose from the parent's on the
 * next read. The world-space setters convert into the parent's space and then use the local ones.
 */
#include "Platform/Scene/Transform.h"

namespace Velmora {

void Transform::SetLocalPosition(Vector3 position) {
    localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale = scale;
    Invalidate();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // With the parent turned 90 degrees and 120 wanted about the same axis, the local turn becomes
    // 30.
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::Scale() const {
    const glm::mat3 axes(LocalToWorld());
    // Lengths carry no sign, so a scale of -2 reads as 2.
    return {Length(axes[0]), Length(axes[1]), Length(axes[2])};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 scaled =
        Inverse(localRotation) * ((parent ? parent->InverseTransformPoint(world) : world) - localPosition);
    // An axis scaled to zero cannot be undone and yields 0 instead of a division by zero; 6 at
    // scale 2 gives 3.
    const auto unscale = [](float length, float scale) { return scale == 0 ? 0 : length / scale; };
    return {unscale(scaled.x, localScale.x), unscale(scaled.y, localScale.y), unscale(scaled.z, localScale.z)};
}

void Transform::AttachTo(Transform* newParent) {
    if (parent)
        std::erase(parent->dependants, this);
    parent = newParent;
    if (parent)
        parent->dependants.push_back(this);
    Invalidate();
}

void Transform::Refresh() const {
    world = {Compose(localPosition, localRotation, localScale), localRotation};
    if (parent)
        world = {parent->World().matrix * world.matrix, parent->World().rotation * localRotation};
    outdated = false;
}

void Transform::Invalidate() {
    // Whatever hangs from an outdated transform is outdated already.
    if (outdated)
        return;
    outdated = true;
    for (Transform* dependant : dependants)
        dependant->Invalidate();
}

} // namespace Velmora
