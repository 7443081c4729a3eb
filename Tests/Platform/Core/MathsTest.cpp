/*
 * Pins down the conventions of the maths helpers and their answers at the edges: the direction of
 * rotations, input without a direction or range, and curves between and beyond their keys.
 */
#include <gmock/gmock.h>

#include "Platform/Core/AnimationCurve.h"
#include "Platform/Core/Maths.h"
#include "Platform/Core/Random.h"

namespace Velmora {
namespace {

MATCHER_P(IsNear, expected, "") {
    return Distance(arg, expected) < 1e-3F;
}

TEST(MathsTest, SpaceIsLeftHandedWithYUp) {
    EXPECT_THAT(Yaw(90) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(Euler(90, 0, 0) * Axis::Forward, IsNear(-Axis::Up));
    EXPECT_FLOAT_EQ(SignedAngle(Axis::Forward, Axis::Right), 90);
    EXPECT_THAT(EulerAngles(Euler(20, 250, 40)), IsNear(Vector3(20, 250, 40)));
    // Straight up and down are the hard cases, as they leave no sideways direction to be had from
    // the up axis.
    for (const Vector3& direction : {Vector3(1, 2, -3), Axis::Up, -Axis::Up, -Axis::Forward})
        EXPECT_THAT(LookRotation(direction) * Axis::Forward, IsNear(Normalized(direction)));
}

TEST(MathsTest, DegenerateInputGivesPlainAnswers) {
    EXPECT_EQ(Normalized(Vector3(1e-6F, 0, 0)), Vector3{});
    EXPECT_EQ(Angle({}, Axis::Up), 0);
    EXPECT_EQ(LookRotation({}) * Axis::Forward, Axis::Forward);
    EXPECT_EQ(RandomGenerator(1).Range(4, 4), 4);
    // Halves go to the even neighbour: 2.5 to 2, but 3.5 to 4.
    EXPECT_EQ(RoundToInt(2.5F) + RoundToInt(3.5F), 2 + 4);
}

TEST(MathsTest, ACurveMeetsItsKeysNeverOvershootsAndHoldsItsEnds) {
    // The steep climb followed by a nearly flat stretch would tempt a smooth curve to shoot over
    // the highest key, 1.1.
    const AnimationCurve curve{{0, 0}, {0.1F, 1}, {5, 1.1F}, {6, 0}};
    EXPECT_EQ(curve.Evaluate(0.1F), 1);
    EXPECT_EQ(curve.Evaluate(-3), 0);
    EXPECT_EQ(curve.Evaluate(30), 0);
    for (int step = 0; step <= 600; ++step)
        EXPECT_THAT(curve.Evaluate(static_cast<float>(step) / 100),
                    testing::AllOf(testing::Ge(0), testing::Le(1.1001F)));
    EXPECT_FLOAT_EQ(AnimationCurve::Linear().Evaluate(0.3F), 0.3F);
}

} // namespace
} // namespace Velmora
