#pragma once

#include <functional>

#include "Platform/Physics/Collision.h"

namespace Velmora {

/// Lets physics move its object, while the collider on the same object is enabled. Code may move the object too, here
/// or through its transform; the simulation goes on from there.
class Rigidbody final : public Component {
public:
    /// Where the simulation left a body, and how it moves there.
    struct Motion {
        Vector3 position;
        Quaternion rotation;
        Vector3 velocity;
        Vector3 angularVelocity; ///< rad/s
    };

    /// More than this, given by hand, bends a rolling ball's path. Contacts may still spin a body faster.
    static constexpr float MaxGivenSpin = 7;

    // These are read at the first physics step after the collider is enabled.
    float mass = 1;          ///< kg
    float linearDamping = 0; ///< Each step divides the velocity by 1 + damping × step.
    float angularDamping = 0;
    bool freezeHeight = false;
    bool freezeRotation = false;
    /// However fast it goes, it passes through nothing. The steps get dearer with its speed.
    bool continuous = false;
    /// Between steps the object is shown on its way from the last pose to the next.
    bool interpolated = false;

    // Called once a step for each thing touched, when the step is over; a handler may change anything.
    std::function<void(const Collision&)> onCollisionEnter;
    std::function<void(const Collision&)> onCollisionStay;
    std::function<void(Collider& trigger)> onTriggerStay;

    /// A kinematic body is moved by code alone, and has no velocity.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

    Vector3 Position() const { return Object().Position(); }
    Quaternion Rotation() const { return Object().Rotation(); }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);

    Vector3 Velocity() const { return motion.velocity; }
    void SetVelocity(Vector3 velocity);
    /// Limited to MaxGivenSpin.
    void SetAngularVelocity(Vector3 angularVelocity);
    /// Newtons, for the length of the next step.
    void AddForce(Vector3 force);

    /// For the backend: the motion that a step starts from, with whatever code has done to the object since the last.
    const Motion& BeginStep();
    /// For the backend: the motion that the step ended with.
    void EndStep(const Motion& result);

private:
    void OnFrame() override;

    void AdoptMovesByCode();
    void Show(Vector3 position, Quaternion rotation);

    Motion motion;
    Motion previous;
    Vector3 pendingForce;
    /// The pose that this last gave its object. Any other pose was given by code.
    Vector3 shownPosition;
    Quaternion shownRotation;
    bool kinematic = false;
};

} // namespace Velmora
