/*
 * Keeps a Bullet rigid body in step with one collider. The constructor derives shape, mass,
 * damping and frozen axes from the collider once; after that BeginStep copies the Rigidbody's
 * motion into Bullet and EndStep carries the result back. EndStep measures against what BeginStep
 * stored, so the two must come in pairs. Bullet moves the collider's centre while the scene moves
 * the object's origin, and `centerOffset` converts between them.
 */
#include "Platform/Backends/Bullet/BulletBody.h"

#include "Platform/Core/Time.h"

namespace Velmora {

namespace {

/// Bullet's own swept collision stops tunnelling but ruins rebounds; short plain substeps do neither harm.
constexpr float RadiiPerSubstep = 0.5F;

struct ShapeMaker {
    using Shape = std::unique_ptr<btCollisionShape>;

    Shape operator()(Shapes::Box box) const { return std::make_unique<btBoxShape>(ToBullet(box.halfSize)); }
    Shape operator()(Shapes::Plane) const { return std::make_unique<btStaticPlaneShape>(ToBullet(Axis::Up), 0); }
    Shape operator()(Shapes::Capsule capsule) const {
        if (capsule.halfSegment == 0)
            return std::make_unique<btSphereShape>(capsule.radius);
        // Bullet measures a capsule's height between the centres of its two caps, so the radius is
        // not added.
        return std::make_unique<btCapsuleShape>(capsule.radius, capsule.halfSegment * 2);
    }
};

btTransform Pose(Vector3 center, Quaternion rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(center));
}

/// Bullet's damping is the share of the velocity that is lost in a second.
float ToBulletDamping(float damping) {
    // Bullet scales velocity by (1 - share)^t over t seconds, so one PhysicsStep leaves 1 / (1 +
    // damping * PhysicsStep) of it, however it is cut into substeps. Damping 0 gives 0; damping 1
    // with a step of 0.02 s would give 1 - 1.02^-50, about 0.63.
    return 1 - std::pow(1 + damping * Time::PhysicsStep, -1 / Time::PhysicsStep);
}

btRigidBody::btRigidBodyConstructionInfo Describe(const Collider& collider, btCollisionShape& shape) {
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &shape);
    info.m_startWorldTransform = Pose(collider.WorldCenter(), collider.Object().Rotation());
    info.m_friction = collider.material.friction;
    info.m_restitution = collider.material.bounciness;
    info.m_rollingFriction = collider.material.rollingFriction;

    // Whatever is left out here keeps mass 0, which Bullet takes as static; IsSimulated() then
    // answers false for it.
    if (const Rigidbody* rigidbody = collider.Body(); rigidbody && !rigidbody->IsKinematic()) {
        info.m_mass = rigidbody->mass;
        shape.calculateLocalInertia(info.m_mass, info.m_localInertia);
        info.m_linearDamping = ToBulletDamping(rigidbody->linearDamping);
        info.m_angularDamping = ToBulletDamping(rigidbody->angularDamping);
    }
    return info;
}

float InnerRadius(const Collider& collider) {
    const Vector3 size = collider.bounds().size;
    return std::min({size.x, size.y, size.z}) / 2;
}

} // namespace

// `body` is declared last in the class because it is built from `shape` and points to it: the
// shape must exist before it and outlive it.
BulletBody::BulletBody(Collider& collider)
    : collider(collider), shape(std::visit(ShapeMaker{}, collider.Shape())),
      centerOffset(collider.center * collider.Object().Scale()), innerRadius(InnerRadius(collider)),
      body(Describe(collider, *shape)) {
    body.setUserPointer(&collider);
    if (!IsSimulated())
        return;

    body.setActivationState(DISABLE_DEACTIVATION);
    body.setFlags(0); // No gyroscopic forces: they are dear, and nothing here tumbles.
    if (collider.Body()->freezeHeight)
        body.setLinearFactor({1, 0, 1});
    if (collider.Body()->freezeRotation)
        body.setAngularFactor(0);
}

int BulletBody::SubstepsNeeded(float seconds) const {
    if (!IsSimulated() || !collider.Body()->continuous)
        return 1;
    const float travel = body.getLinearVelocity().length() * seconds;
    // With an inner radius of 0.2 m, a part may cover 0.1 m; 10 m/s for 0.02 s is 0.2 m and so
    // needs 2 parts. A body at rest gives 0, which the caller must raise to 1.
    return static_cast<int>(std::ceil(travel / (innerRadius * RadiiPerSubstep)));
}

void BulletBody::BeginStep() {
    start = collider.Body()->BeginStep();
    startCenter = start.position + start.rotation * centerOffset;
    body.setCenterOfMassTransform(Pose(startCenter, start.rotation));
    body.setLinearVelocity(ToBullet(start.velocity));
    body.setAngularVelocity(ToBullet(start.angularVelocity));
}

void BulletBody::EndStep() {
    // Starts as a copy, so a frozen rotation is handed back exactly as it came.
    Rigidbody::Motion end = start;
    if (!collider.Body()->freezeRotation) {
        const btQuaternion turned = body.getOrientation();
        end.rotation = Quaternion(turned.w(), turned.x(), turned.y(), turned.z());
    }
    // As a difference, so that a body which nothing moved keeps its position to the last bit.
    end.position += (Center() - startCenter) + (start.rotation * centerOffset - end.rotation * centerOffset);
    end.velocity = FromBullet(body.getLinearVelocity());
    end.angularVelocity = FromBullet(body.getAngularVelocity());
    collider.Body()->EndStep(end);
}

} // namespace Velmora
