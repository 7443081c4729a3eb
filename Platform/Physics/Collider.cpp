/*
 * Reduces box, capsule and plane to one rounded box in world space, from which bounds and overlap
 * tests follow. `Outline` makes that form anew from `Shape` at each call, so both use the object's
 * present turn and scale. Enabling a collider enters it in `Physics` and disabling takes it out,
 * if that system exists.
 */
#include "Platform/Physics/Collider.h"

#include "Platform/Physics/Physics.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora {

namespace {

constexpr float PlaneReach = 1e4F;

/// Every shape is a box, perhaps of no thickness, grown on all sides by a radius.
struct RoundedBox {
    Vector3 offset;
    Vector3 halfSize;
    float radius = 0;
};

// Adds up how far each turned side reaches along the world axes: half sizes (2, 1, 1) after a
// quarter turn about y give (1, 1, 2).
Vector3 TurnedHalfSize(Vector3 halfSize, const Transform& frame) {
    return glm::abs(frame.Right()) * halfSize.x + glm::abs(frame.Up()) * halfSize.y +
           glm::abs(frame.Forward()) * halfSize.z;
}

RoundedBox Outline(const Collider& collider) {
    const Shapes::Any shape = collider.Shape();
    if (const auto* box = std::get_if<Shapes::Box>(&shape))
        return {.halfSize = TurnedHalfSize(box->halfSize, collider.Object())};
    if (const auto* capsule = std::get_if<Shapes::Capsule>(&shape))
        return {.halfSize = glm::abs(collider.Object().Up()) * capsule->halfSegment, .radius = capsule->radius};
    // Sinks the box by its own half height, so that its top lies at the collider's centre.
    return {.offset = -Axis::Up * PlaneReach, .halfSize = Vector3{PlaneReach}};
}

} // namespace

Vector3 Collider::WorldCenter() const {
    return Object().TransformPoint(center);
}

Bounds Collider::bounds() const {
    const RoundedBox outline = Outline(*this);
    return {WorldCenter() + outline.offset, (outline.halfSize + outline.radius) * 2.0F};
}

bool Collider::Overlaps(const Bounds& box, Vector3 worldCenter) const {
    const RoundedBox outline = Outline(*this);
    // Negative along an axis where the two overlap, which then counts as no distance. With a
    // radius of 0.5, gaps of 0.3 on two axes overlap (0.42) and gaps of 0.4 do not (0.57).
    const Vector3 gap = glm::abs(worldCenter + outline.offset - box.center) - outline.halfSize - box.size * 0.5F;
    return Length(glm::max(gap, 0.0F)) <= outline.radius;
}

bool Collider::IsOnLayers(std::uint32_t mask) const {
    return (mask >> Object().layer) & 1U;
}

bool Collider::Meets(const Collider& other) const {
    return other.IsOnLayers(layerMask) && IsOnLayers(other.layerMask);
}

void Collider::OnEnable() {
    body = Object().Get<Rigidbody>();
    if (Physics* physics = Runtime::Find<Physics>())
        physics->Add(*this);
}

void Collider::OnDisable() {
    if (Physics* physics = Runtime::Find<Physics>())
        physics->Remove(*this);
}

Shapes::Any BoxCollider::Shape() const {
    return Shapes::Box{size * Object().Scale() * 0.5F};
}

Shapes::Any CapsuleCollider::Shape() const {
    const Vector3 scale = Object().Scale();
    const float scaledRadius = radius * std::max(scale.x, scale.z);
    // The rounded ends are part of the height: at scale 1, height 2 and radius 0.5 leave 2 / 2 -
    // 0.5 = 0.5 on either side of the centre.
    return Shapes::Capsule{scaledRadius, std::max(height * scale.y / 2 - scaledRadius, 0.0F)};
}

} // namespace Velmora
