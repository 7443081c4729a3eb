#pragma once

#include <cstdint>
#include <variant>

#include "Platform/Core/Maths.h"
#include "Platform/Physics/PhysicsMaterial.h"
#include "Platform/Scene/Component.h"

namespace Velmora {

class Rigidbody;

/// A collider's form at its size in the world, about its centre and along its object's axes.
namespace Shapes {

struct Box {
    Vector3 halfSize;
};

/// All points within the radius of a stretch of the y axis. Without that stretch it is a sphere.
struct Capsule {
    float radius = 0;
    float halfSegment = 0;
};

/// Solid all the way down.
struct Plane {};

using Any = std::variant<Box, Capsule, Plane>;

} // namespace Shapes

/// The solid form of an object, or a volume that senses bodies. It moves when its object has a Rigidbody, and is
/// fixed otherwise. Its fields and its object's layer and scale are read at the first physics step after it is enabled.
class Collider : public Component {
public:
    Vector3 center; ///< In the object's space.
    PhysicsMaterial material;
    /// Stops nothing; a body inside it is told so at every step. A trigger is taken as its axis-aligned bounds.
    bool isTrigger = false;
    /// The layers that it meets. Two colliders meet when each one's mask holds the other's layer.
    std::uint32_t layerMask = ~0U;

    virtual Shapes::Any Shape() const = 0;

    Vector3 WorldCenter() const;
    /// The smallest axis-aligned box around it.
    Bounds bounds() const;
    /// Whether it would overlap the box with its centre at that point. Exact for colliders that lie along the axes.
    bool Overlaps(const Bounds& box, Vector3 worldCenter) const;
    bool IsOnLayers(std::uint32_t mask) const;
    bool Meets(const Collider& other) const;
    /// Empty for a fixed collider.
    Rigidbody* Body() const { return body; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Rigidbody> body;
};

class BoxCollider final : public Collider {
public:
    Vector3 size{1};

    Shapes::Any Shape() const override;
};

/// Stands along its object's y axis.
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5F;
    float height = 2; ///< From end to end; twice the radius or less makes a sphere.

    Shapes::Any Shape() const override;
};

/// Level ground without end, at the height of its centre.
class PlaneCollider final : public Collider {
public:
    Shapes::Any Shape() const override { return Shapes::Plane{}; }
};

} // namespace Velmora
