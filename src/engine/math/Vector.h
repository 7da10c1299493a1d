/*
 * Supplies the small value types for points, directions and sizes, along with the free functions
 * that measure and move them. Operators return new values, and the compound ones are built on the
 * plain ones, so each formula stands once. Lengths, distances and angles build on SqrMagnitude and
 * Dot. Near-zero lengths are caught before a division, so directions and angles give zero there
 * instead of NaN.
 */
#pragma once

// Space is left-handed: x right, y up, z forward.

#include "engine/math/Scalars.h"

namespace helvon {

struct Vector2 {
    float x = 0;
    float y = 0;

    static constexpr Vector2 One() { return {1, 1}; }

    // Axis 0 is x and axis 1 is y, for code that treats both alike.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    // Any index other than 0 gives y; there is no range check.
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    // Component by component, for scaling each axis by its own factor; Dot gives the scalar
    // product.
    constexpr Vector2 operator*(Vector2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    // Exact comparison: results that differ by rounding are unequal.
    constexpr bool operator==(const Vector2&) const = default;

    // Saves the square root, which is enough for comparing lengths against a squared limit.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Zero for a vector that is too short to have a direction.
    Vector2 Normalized() const { return Magnitude() > 1e-5F ? *this / Magnitude() : Vector2{}; }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    // Lifts a flat vector into space, at depth 0 unless told otherwise; XY goes the other way and
    // drops z.
    static constexpr Vector3 From(Vector2 flat, float z = 0) { return {flat.x, flat.y, z}; }

    constexpr Vector2 XY() const { return {x, y}; }
    // Any index other than 0 or 1 gives z, without a range check.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator*(Vector3 other) const { return {x * other.x, y * other.y, z * other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vector3&) const = default;

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Zero for a vector that is too short to have a direction.
    Vector3 Normalized() const { return Magnitude() > 1e-5F ? *this / Magnitude() : Vector3{}; }
};

// A plain holder of four numbers: it can be compared but has no arithmetic.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr bool operator==(const Vector4&) const = default;
};

constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Perpendicular to both, and zero when they are parallel. Right with Up gives Forward; swapping
// the arguments flips the sign.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

template <class Vector>
float Distance(Vector a, Vector b) {
    return (a - b).Magnitude();
}

// In degrees, from 0 to 180.
template <class Vector>
float Angle(Vector a, Vector b) {
    const float lengths = a.Magnitude() * b.Magnitude();
    // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp. For (1, 0)
    // and (1, 1) it is 1 / 1.414 = 0.707, which gives 45.
    return lengths < 1e-10F ? 0 : std::acos(Clamp(Dot(a, b) / lengths, -1.0F, 1.0F)) * kRadiansToDegrees;
}

// Limited to class types, so that scalars go to the float overload in Scalars.h.
template <class Vector>
    requires std::is_class_v<Vector>
Vector MoveTowards(Vector from, Vector to, float maxStep) {
    const float distance = Distance(from, to);
    // From (0, 0) to (3, 4) with a step of 2, the distance is 5 and the factor 0.4, giving (1.2,
    // 1.6). Within one step it lands exactly on `to`. The test for 0 matters for a negative step,
    // which moves away from the target.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

}  // namespace helvon
