#pragma once

#include "engine/math/Vector.h"

namespace helvon {

// A rotation. It is normalised when it is used, so any four numbers will do; four zeros mean no rotation.
// Angles are degrees, and Euler angles turn about z, then x, then y.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quaternion Euler(Vector3 degrees);
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    static Quaternion Slerp(Quaternion from, Quaternion to, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    static float Angle(Quaternion a, Quaternion b);

    Quaternion Normalized() const;
    Quaternion Inverse() const;
    // Each from 0 up to 360.
    Vector3 EulerAngles() const;

    // `other` first, then this.
    Quaternion operator*(Quaternion other) const;
    Vector3 operator*(Vector3 vector) const;
    bool operator==(const Quaternion&) const = default;
};

}  // namespace helvon
