#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Metres, seconds and degrees. Space is left-handed with y up: a yaw of +90 turns +z into +x.
namespace Velmora {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat; ///< Starts as the identity.
using Matrix4 = glm::mat4;    ///< Starts as the identity.

inline constexpr float Pi = 3.14159265358979F;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

namespace Axis {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
} // namespace Axis

/// Unlike std::clamp this accepts crossed limits; the lower one is tested first.
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0F : -1.0F;
}
/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

/// Blend factors are clamped to 0..1.
constexpr float Lerp(float from, float to, float factor) {
    return from + (to - from) * Clamp01(factor);
}
inline Vector2 Lerp(Vector2 from, Vector2 to, float factor) {
    return from + (to - from) * Clamp01(factor);
}
inline Vector3 Lerp(Vector3 from, Vector3 to, float factor) {
    return from + (to - from) * Clamp01(factor);
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
constexpr float MoveTowards(float from, float to, float maxStep) {
    return from + Clamp(to - from, -maxStep, maxStep);
}

inline float Dot(Vector2 a, Vector2 b) {
    return glm::dot(a, b);
}
inline float Dot(Vector3 a, Vector3 b) {
    return glm::dot(a, b);
}
inline Vector3 Cross(Vector3 a, Vector3 b) {
    return glm::cross(a, b);
}
inline float SquaredLength(Vector2 v) {
    return Dot(v, v);
}
inline float SquaredLength(Vector3 v) {
    return Dot(v, v);
}
inline float Length(Vector2 v) {
    return std::sqrt(SquaredLength(v));
}
inline float Length(Vector3 v) {
    return std::sqrt(SquaredLength(v));
}
inline float Distance(Vector2 a, Vector2 b) {
    return Length(a - b);
}
inline float Distance(Vector3 a, Vector3 b) {
    return Length(a - b);
}
/// The vector laid on the ground: y is 0.
inline Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}
/// Within 1e-5 of each other.
inline bool NearlyEqual(Vector3 a, Vector3 b) {
    return SquaredLength(a - b) < 1e-10F;
}
inline bool IsZero(Vector3 v) {
    return NearlyEqual(v, {});
}
inline bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// A vector shorter than 1e-5 gives zero.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    const float length = Length(v);
    return length > 1e-5F ? v / length : glm::vec<N, float>{};
}

template <glm::length_t N>
glm::vec<N, float> ClampLength(glm::vec<N, float> v, float maxLength) {
    return SquaredLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

/// Unsigned degrees, 0..180; 0 when either vector is zero.
float Angle(Vector3 from, Vector3 to);
float Angle(Vector2 from, Vector2 to);
/// Angle(from, to), negative when the turn about the axis is a negative yaw.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis = Axis::Up);
/// The shortest turn from one angle to another, -180..180.
float DeltaAngle(float from, float to);

Quaternion AngleAxis(float degrees, Vector3 axis);
inline Quaternion Yaw(float degrees) {
    return AngleAxis(degrees, Axis::Up);
}
/// Applies z, then x, then y. A positive x pitches down.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
/// The inverse of Euler, each angle in 0..360.
Vector3 EulerAngles(Quaternion rotation);
/// Turns +z onto the direction; the identity for a zero direction.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);
Quaternion Slerp(Quaternion from, Quaternion to, float factor);
inline Quaternion Inverse(Quaternion rotation) {
    return glm::conjugate(rotation);
}
/// Scales, then rotates, then moves.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale = Vector3{1});

struct Rect {
    Vector2 min;
    Vector2 max;

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5F; }
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 size;

    Vector3 Min() const { return center - size * 0.5F; }
    Vector3 Max() const { return center + size * 0.5F; }
    bool Contains(Vector3 point) const { return glm::all(glm::lessThanEqual(glm::abs(point - center), size * 0.5F)); }
};

} // namespace Velmora

template <glm::length_t N>
struct fmt::formatter<glm::vec<N, float>> : fmt::formatter<fmt::string_view> {
    auto format(const glm::vec<N, float>& v, fmt::format_context& context) const {
        return fmt::format_to(context.out(), "({:.2f})", fmt::join(&v.x, &v.x + N, ", "));
    }
};
