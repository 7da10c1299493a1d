/*
 * Pins down the turning conventions of quaternions, how they take unnormalised input and how
 * curves interpolate, on values that can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/math/Curve.h"
#include "engine/math/Matrix4.h"

namespace helvon {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_LT(Distance(actual, expected), 1e-3) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(Quaternion, TurnsLeftHandedAboutZThenXThenY) {
    ExpectNear(Quaternion::Euler({0, 90, 0}) * Vector3::Forward(), {1, 0, 0});
    ExpectNear(Quaternion::Euler({90, 0, 0}) * Vector3::Forward(), {0, -1, 0});
    // Z takes right to up, X takes up to forward, and Y takes forward to right again.
    ExpectNear(Quaternion::Euler({90, 90, 90}) * Vector3::Right(), {1, 0, 0});
    ExpectNear(Quaternion::Euler({20, -30, 40}).EulerAngles(), {20, 330, 40});
    ExpectNear(Quaternion::Euler({90, 25, 0}).EulerAngles(), {90, 25, 0});
    ExpectNear(Quaternion::LookRotation({-1, 0, 0}).EulerAngles(), {0, 270, 0});
}

TEST(Quaternion, IsNormalisedWhenUsed) {
    ExpectNear(Quaternion{0, 180, 0, 0} * Vector3::Forward(), {0, 0, -1});
    // An all-zero quaternion counts as no rotation.
    ExpectNear(Matrix4::Placement({}, {0, 0, 0, 0}, Vector3::One()).MultiplyPoint({1, 2, 3}), {1, 2, 3});
}

TEST(Curve, FollowsItsKeysAndHoldsItsEnds) {
    // 1.5 is a quarter of the way from 1 to 3, which gives 10 + 2.5.
    const Curve line = Curve::Linear(1, 10, 3, 20);
    for (const auto& [time, value] : {std::pair{0.0F, 10.0F}, {1.5F, 12.5F}, {9.0F, 20.0F}}) {
        EXPECT_FLOAT_EQ(line.Evaluate(time), value);
    }
    // 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25F), 0.15625F);
}

}  // namespace
}  // namespace helvon
