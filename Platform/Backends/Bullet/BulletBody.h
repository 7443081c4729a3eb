#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "Platform/Physics/Rigidbody.h"

namespace Velmora {

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// Bullet's twin of one solid collider.
class BulletBody {
public:
    explicit BulletBody(Collider& collider);
    BulletBody(const BulletBody&) = delete;
    BulletBody& operator=(const BulletBody&) = delete;

    static Collider& ColliderOf(const btCollisionObject* object) {
        return *static_cast<Collider*>(object->getUserPointer());
    }

    bool IsSimulated() const { return !body.isStaticOrKinematicObject(); }
    Vector3 Center() const { return FromBullet(body.getWorldTransform().getOrigin()); }
    /// Into how many parts that much time must be cut for it to pass through nothing.
    int SubstepsNeeded(float seconds) const;

    /// Takes the motion of the collider's rigid body, and gives it back.
    void BeginStep();
    void EndStep();

    Collider& collider;

private:
    std::unique_ptr<btCollisionShape> shape;
    Rigidbody::Motion start;
    Vector3 startCenter;
    Vector3 centerOffset; ///< From the object to the collider's centre, along the object's axes.
    float innerRadius;

public:
    btRigidBody body;
};

} // namespace Velmora
