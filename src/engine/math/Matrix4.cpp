/*
 * Builds and combines matrices by handing them to glm and copying the result back. Both types hold
 * 16 floats column by column, so the conversion is a plain copy of bits; a change to either layout
 * would break it.
 */
#include "engine/math/Matrix4.h"

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

namespace helvon {
namespace {

glm::mat4 ToGlm(const Matrix4& matrix) {
    return std::bit_cast<glm::mat4>(matrix);
}

Matrix4 FromGlm(const glm::mat4& matrix) {
    return std::bit_cast<Matrix4>(matrix);
}

}  // namespace

Matrix4 Matrix4::Placement(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Quaternion unit = rotation.Normalized();
    glm::mat4 matrix = glm::mat4_cast(glm::quat(unit.w, unit.x, unit.y, unit.z));
    // Scaling the columns of the rotation applies the scale before the turn, along the object's
    // own axes.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = {position.x, position.y, position.z, 1};
    return FromGlm(matrix);
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float near, float far) {
    // The floor keeps the aspect above zero, as glm divides by it.
    return FromGlm(glm::perspectiveLH_NO(verticalDegrees * kDegreesToRadians, std::max(aspect, 1e-3F), near, far));
}

Matrix4 Matrix4::Orthographic(float halfWidth, float halfHeight, float near, float far) {
    return FromGlm(glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, near, far));
}

Matrix4 Matrix4::Inverse() const {
    const glm::mat4 matrix = ToGlm(*this);
    // Zero, subnormal, infinite and NaN determinants all end here; a scale of zero clears the
    // three axis columns.
    if (!std::isnormal(glm::determinant(matrix))) return Placement({}, {}, {});
    return FromGlm(glm::inverse(matrix));
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
    return FromGlm(ToGlm(*this) * ToGlm(other));
}

Vector3 Matrix4::Project(Vector3 point) const {
    // The bottom row gives w. A point with w of 0 has no projection, and the origin stands in for
    // it.
    const float w = m[3] * point.x + m[7] * point.y + m[11] * point.z + m[15];
    return w == 0 ? Vector3{} : MultiplyPoint(point) / w;
}

}  // namespace helvon
