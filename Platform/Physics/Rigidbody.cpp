/*
 * Keeps the last two poses of a simulated body and shows its object at the newer one, or between
 * them. A step runs from BeginStep, which takes over moves made by code and spends the gathered
 * force, to EndStep, which files the result. Each write to the object is read back into
 * shownPosition or shownRotation, so a later mismatch means that other code moved it.
 */
#include "Platform/Physics/Rigidbody.h"

#include <utility>

#include "Platform/Core/Time.h"
#include "Platform/Physics/Physics.h"

namespace Velmora {

void Rigidbody::SetKinematic(bool value) {
    if (kinematic == value)
        return;
    kinematic = value;
    motion.velocity = motion.angularVelocity = pendingForce = {};
    // Setting the pose to itself drops the older one, so no blend starts from a stale place.
    SetPosition(Position());
    SetRotation(Rotation());

    Physics* physics = Runtime::Find<Physics>();
    if (Collider* collider = Object().Get<Collider>(); physics && collider)
        physics->Refresh(*collider);
}

void Rigidbody::SetPosition(Vector3 position) {
    Object().SetPosition(position);
    motion.position = previous.position = shownPosition = Object().Position();
}

void Rigidbody::SetRotation(Quaternion rotation) {
    Object().SetRotation(rotation);
    motion.rotation = previous.rotation = shownRotation = Object().Rotation();
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!kinematic)
        motion.velocity = velocity;
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
    if (!kinematic)
        motion.angularVelocity = ClampLength(angularVelocity, MaxGivenSpin);
}

void Rigidbody::AddForce(Vector3 force) {
    if (!kinematic)
        pendingForce += force;
}

const Rigidbody::Motion& Rigidbody::BeginStep() {
    AdoptMovesByCode();
    // Taking the force also empties it, so it counts for one step. A force of 10 on a mass of 2
    // over 0.02 s adds 0.1 to the velocity.
    motion.velocity += std::exchange(pendingForce, {}) * (Time::PhysicsStep / mass);
    return motion;
}

void Rigidbody::EndStep(const Motion& result) {
    previous = std::exchange(motion, result);
    Show(motion.position, motion.rotation);
}

void Rigidbody::OnFrame() {
    if (!interpolated || kinematic)
        return;
    AdoptMovesByCode();
    const float blend = Time::PhysicsBlend();
    Show(Lerp(previous.position, motion.position, blend), Slerp(previous.rotation, motion.rotation, blend));
}

void Rigidbody::AdoptMovesByCode() {
    // Both poses jump together, or OnFrame would sweep the object across the gap.
    if (Position() != shownPosition)
        motion.position = previous.position = shownPosition = Position();
    if (Rotation() != shownRotation)
        motion.rotation = previous.rotation = shownRotation = Rotation();
}

void Rigidbody::Show(Vector3 position, Quaternion rotation) {
    if (position != shownPosition) {
        Object().SetPosition(position);
        shownPosition = Position();
    }
    if (!freezeRotation) {
        Object().SetRotation(rotation);
        shownRotation = Rotation();
    }
}

} // namespace Velmora
