/*
 * Pins down the conventions of the math types: how close two floats count as equal, how halves
 * round, in which order Euler angles turn and which way a look rotation faces.
 */
#include <gtest/gtest.h>

#include "engine/Math/Mathf.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"

using namespace Engine;

// Near 1 a difference of 1e-7 passes and 1e-5 does not. Around zero a relative tolerance would
// shrink to nothing, so a fixed floor takes over, somewhere between 7 and 9 times kEpsilon.
TEST(MathTests, ApproximatelyUsesRelativeToleranceAndDenormalFloor)
{
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::kEpsilon * 7.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, Mathf::kEpsilon * 9.0f));
}

TEST(MathTests, RoundIsHalfToEven)
{
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    // Times 1000 this is about 1000.5; the even neighbour is 1000, which gives 1.0 and not 1.001.
    EXPECT_DOUBLE_EQ(Mathf::RoundHalfEven(1.0005, 3), 1.0);
}

TEST(MathTests, EulerAppliesZThenXThenY)
{
    Quaternion q = Quaternion::Euler(90.0f, 90.0f, 0.0f);
    // x by 90 takes forward to down, then y by 90 leaves down alone.
    EXPECT_EQ(q * Vector3::Forward(), Vector3::Down());
    Quaternion z = Quaternion::Euler(0.0f, 90.0f, 90.0f);
    // z by 90 takes right to up; y leaves up alone.
    EXPECT_EQ(z * Vector3::Right(), Vector3::Up());
    // The angles survive the way into a quaternion and back. The x angle stays clear of 90
    // degrees, where y and z can no longer be told apart.
    Vector3 e = Quaternion::Euler(30.0f, 40.0f, 50.0f).EulerAngles();
    EXPECT_NEAR(e.x, 30.0f, 1e-3f);
    EXPECT_NEAR(e.y, 40.0f, 1e-3f);
    EXPECT_NEAR(e.z, 50.0f, 1e-3f);
}

TEST(MathTests, LookRotationFacesDirection)
{
    Quaternion q = Quaternion::LookRotation({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(q * Vector3::Forward(), Vector3::Right());
    EXPECT_EQ(q * Vector3::Up(), Vector3::Up());
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::Forward()) == Quaternion::Identity());
}
