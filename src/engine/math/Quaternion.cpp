/*
 * Does rotation arithmetic partly by hand and partly through glm. ToGlm normalises on the way in,
 * which is why callers may pass quaternions of any length. glm's constructor takes w first while
 * Quaternion stores it last, so the two helpers are the place where the order changes.
 */
#include "engine/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace helvon {
namespace {

glm::quat ToGlm(Quaternion rotation) {
    const Quaternion unit = rotation.Normalized();
    return {unit.w, unit.x, unit.y, unit.z};
}

Quaternion FromGlm(const glm::quat& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

float PositiveDegrees(float radians) {
    const float degrees = radians * kRadiansToDegrees;
    // Rounding noise just below zero must not come out as 360.
    return degrees < -1e-4F ? degrees + 360 : std::max(0.0F, degrees);
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    // The rightmost factor turns first, so the order here is what makes it z, then x, then y.
    return AngleAxis(degrees.y, Vector3::Up()) * AngleAxis(degrees.x, Vector3::Right()) *
           AngleAxis(degrees.z, Vector3::Forward());
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const float half = degrees * kDegreesToRadians / 2;
    // An axis too short to normalise leaves only w, which comes out as no rotation.
    const Vector3 scaled = axis.Normalized() * std::sin(half);
    return Quaternion{scaled.x, scaled.y, scaled.z, std::cos(half)}.Normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = forward.Normalized();
    if (z == Vector3{}) return {};
    Vector3 x = Cross(up, z).Normalized();
    // When `up` runs along `forward` their cross product vanishes, so another reference is taken
    // that cannot be parallel to z. For straight up or straight ahead, x comes out as Right.
    if (x == Vector3{}) x = Cross(z, std::abs(z.z) < 0.9F ? Vector3::Forward() : -Vector3::Up()).Normalized();
    const Vector3 y = Cross(z, x);
    // glm takes the matrix by columns, and each column is where one axis ends up.
    return FromGlm(glm::quat_cast(glm::mat3(x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z)));
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(t)));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The test for 0 avoids a division by zero when maxDegrees is negative.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = a.Inverse() * b;
    // A quaternion and its negative are the same turn; the absolute w picks the shorter way, so
    // the result lies between 0 and 180.
    return 2 * std::atan2(Vector3{turn.x, turn.y, turn.z}.Magnitude(), std::abs(turn.w)) * kRadiansToDegrees;
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    // Lengths near zero give the identity instead of a division by almost nothing.
    return length > 1e-12F ? Quaternion{x / length, y / length, z / length, w / length} : Quaternion{};
}

Quaternion Quaternion::Inverse() const {
    return Quaternion{-x, -y, -z, w}.Normalized();
}

Vector3 Quaternion::EulerAngles() const {
    // Column 2 is the turned forward axis. A pitch of 30 gives it y = -0.5 and a level length of
    // 0.866, and atan2(0.5, 0.866) gives 30 again; a pitch of -30 comes out as 330.
    const glm::mat3 m = glm::mat3_cast(ToGlm(*this));
    const float level = std::hypot(m[2][0], m[2][2]);
    const float pitch = PositiveDegrees(std::atan2(-m[2][1], level));
    // Looking straight up or down, y and z turn about the same axis; all of the turn goes to y.
    if (level < 1e-4F) return {pitch, PositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, PositiveDegrees(std::atan2(m[2][0], m[2][2])), PositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion Quaternion::operator*(Quaternion other) const {
    return FromGlm(ToGlm(*this) * ToGlm(other));
}

Vector3 Quaternion::operator*(Vector3 vector) const {
    const glm::vec3 turned = ToGlm(*this) * glm::vec3(vector.x, vector.y, vector.z);
    return {turned.x, turned.y, turned.z};
}

}  // namespace helvon
