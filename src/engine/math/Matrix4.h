#pragma once

#include <array>

#include "engine/math/Quaternion.h"

namespace helvon {

struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // Column by column, as GL takes it.

    // Scales, then rotates, then moves.
    static Matrix4 Placement(Vector3 position, Quaternion rotation, Vector3 scale);
    // Both look along +z and map depth to -1 to 1.
    static Matrix4 Perspective(float verticalDegrees, float aspect, float near, float far);
    static Matrix4 Orthographic(float halfWidth, float halfHeight, float near, float far);

    // A matrix that flattens space has no inverse; it gives one that maps everything to the origin.
    Matrix4 Inverse() const;
    Matrix4 operator*(const Matrix4& other) const;

    Vector3 Column(size_t index) const { return {m[index * 4], m[index * 4 + 1], m[index * 4 + 2]}; }
    Vector3 MultiplyVector(Vector3 v) const { return Column(0) * v.x + Column(1) * v.y + Column(2) * v.z; }
    Vector3 MultiplyPoint(Vector3 point) const { return MultiplyVector(point) + Column(3); }
    // With the perspective division.
    Vector3 Project(Vector3 point) const;

    bool operator==(const Matrix4&) const = default;
};

}  // namespace helvon
