/*
 * Holds a position, rotation and scale relative to a parent, with a cached world pose. Reads in
 * world space go through World(), which refreshes an outdated cache, so even const getters may
 * write the mutable members. Parent and dependants point at each other, and AttachTo keeps both
 * ends in step.
 */
#pragma once

#include <vector>

#include "Platform/Core/Maths.h"

namespace Velmora {

/// A place, a turn and a size relative to a parent. What has no "Local" in its name is in world space.
class Transform {
public:
    Transform() = default;
    // Other transforms hold this one's address, and a copy would name a parent that does not list
    // it.
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);

    // Column 3 of the matrix is the translation. Without a parent the local value is already the
    // world one, and no refresh is needed.
    Vector3 Position() const { return parent ? Vector3(LocalToWorld()[3]) : localPosition; }
    Quaternion Rotation() const { return parent ? World().rotation : localRotation; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    /// The length of each axis in the world.
    Vector3 Scale() const;

    Vector3 Forward() const { return Rotation() * Axis::Forward; }
    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    void LookAt(Vector3 point) { SetRotation(LookRotation(point - Position())); }

    const Matrix4& LocalToWorld() const { return World().matrix; }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
    Vector3 InverseTransformPoint(Vector3 world) const;

protected:
    // Protected and not virtual, so nothing can be deleted through a Transform pointer.
    ~Transform() = default;

    /// Keeps the local values.
    void AttachTo(Transform* newParent);

private:
    struct WorldPose {
        Matrix4 matrix;
        // Kept beside the matrix, which mixes rotation with scale.
        Quaternion rotation;
    };

    const WorldPose& World() const {
        if (outdated)
            Refresh();
        return world;
    }

    void Refresh() const;
    void Invalidate();

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1};
    Transform* parent = nullptr;
    std::vector<Transform*> dependants;
    mutable WorldPose world;
    // Starts true, so the first read computes the pose.
    mutable bool outdated = true;
};

} // namespace Velmora
