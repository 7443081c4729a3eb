/*
 * Works out angles between vectors and converts between Euler angles, directions, quaternions and
 * matrices. Degrees come in and go out, with radians used only around the trigonometric calls.
 * Vectors too short to have a direction give 0 or the identity.
 */
#include "Platform/Core/Maths.h"

namespace Velmora {

namespace {

float WrapDegrees(float degrees) {
    // Rounding down also lifts negative angles: -90 becomes -90 + 360 = 270.
    return degrees - 360 * std::floor(degrees / 360);
}

} // namespace

float Angle(Vector3 from, Vector3 to) {
    const float lengths = std::sqrt(SquaredLength(from) * SquaredLength(to));
    if (lengths < 1e-15F)
        return 0;
    // Rounding can push the cosine just past 1, where acos would return NaN.
    return std::acos(Clamp(Dot(from, to) / lengths, -1, 1)) * RadiansToDegrees;
}

float Angle(Vector2 from, Vector2 to) {
    return Angle(Vector3(from, 0), Vector3(to, 0));
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Sign(0) is 1, so exactly opposite vectors give +180.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

float DeltaAngle(float from, float to) {
    const float turn = WrapDegrees(to - from);
    // From 10 to 350 the turn is 340, which becomes -20. A half turn stays +180.
    return turn > 180 ? turn - 360 : turn;
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    return IsZero(axis) ? Quaternion{} : glm::angleAxis(degrees * DegreesToRadians, Normalized(axis));
}

Quaternion Euler(Vector3 degrees) {
    return Yaw(degrees.y) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vector3 EulerAngles(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vector3& forward = axes[2];
    const float level = Length(Flat(forward));
    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    const bool upright = level < 1e-4F;
    // Level is never negative, so pitch lies within -90..90 before wrapping; -30 comes out as 330.
    const float pitch = std::atan2(-forward.y, level);
    // When upright, forward.x and forward.z are almost zero and hold no usable heading, so yaw is
    // read from the right axis.
    const float yaw = upright ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(forward.x, forward.z);
    const float roll = upright ? 0 : std::atan2(axes[0].y, axes[1].y);
    return {WrapDegrees(pitch * RadiansToDegrees), WrapDegrees(yaw * RadiansToDegrees),
            WrapDegrees(roll * RadiansToDegrees)};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (IsZero(z))
        return {};
    Vector3 x = Normalized(Cross(up, z));
    if (IsZero(x))
        x = Normalized(std::abs(z.x) < 0.9F ? Axis::Right - z * z.x : Cross(Axis::Up, z));
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quaternion Slerp(Quaternion from, Quaternion to, float factor) {
    return glm::normalize(glm::slerp(from, to, Clamp01(factor)));
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

} // namespace Velmora
