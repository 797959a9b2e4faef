/*
 * Checks that world points from a Transform match, bit for bit, a reference that applies each
 * local pose in turn. Each chain of poses is written into a parent and child pair, then three
 * routes to a world point are compared with the reference: one point at a time, a batch, and the
 * child's own position. Chains list the child first and the root second, and the reference and the
 * array of levels both depend on that order.
 */
#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"

namespace
{
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

constexpr float kInf = std::numeric_limits<float>::infinity();

// Bits are compared because float equality would accept -0.0 for 0.0 and would reject a NaN that
// matches itself. The streamed values serve only the failure message.
void ExpectSameBits(const Vector3& actual, const Vector3& expected)
{
    EXPECT_EQ(std::bit_cast<uint32_t>(actual.x), std::bit_cast<uint32_t>(expected.x)) << actual.x << " " << expected.x;
    EXPECT_EQ(std::bit_cast<uint32_t>(actual.y), std::bit_cast<uint32_t>(expected.y)) << actual.y << " " << expected.y;
    EXPECT_EQ(std::bit_cast<uint32_t>(actual.z), std::bit_cast<uint32_t>(expected.z)) << actual.z << " " << expected.z;
}

struct Pose
{
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale;
};

// A parent's world point is each local pose applied in turn up to the root, rotation included even where it is
// the identity: the same floats to the bit, signed zeros and non-finite values too.
Vector3 StepByStep(const std::vector<Pose>& childToRoot, Vector3 point)
{
    for (const Pose& pose : childToRoot)
    {
        // Scale comes first, then rotation, then translation. In the third chain the origin leaves
        // the child step as (1.5, 0, -3), and the root step makes x 0.5 * 1.5 + 0.25 = 1.
        point = pose.Rotation * Vector3::Scale(pose.Scale, point) + pose.Position;
    }
    return point;
}

using TransformTests = Testing::RuntimeFixture;

TEST_F(TransformTests, WorldPointsAreTheStepByStepPosesToTheBit)
{
    const Quaternion none = Quaternion::Identity();
    const Quaternion turned = Quaternion::Euler({0.0f, 0.0f, 30.0f});
    // The four chains cover plain identity, signed zeros under a mirrored root, a turned child
    // with uneven scales, and infinities. In the last one an infinite scale times a zero
    // coordinate gives NaN, so NaN bits are compared too.
    const std::vector<std::vector<Pose>> chains{
        {{{0.0f, 0.0f, 0.0f}, none, {1.0f, 1.0f, 1.0f}}, {{0.0f, 0.0f, 0.0f}, none, {1.0f, 1.0f, 1.0f}}},
        {{{-0.0f, 2.0f, 0.0f}, none, {1.0f, 1.0f, 1.0f}}, {{0.0f, -0.0f, -0.0f}, none, {-1.0f, 2.0f, 1.0f}}},
        {{{1.5f, 0.0f, -3.0f}, turned, {2.0f, 2.0f, 1.0f}}, {{0.25f, 0.0f, 0.0f}, none, {0.5f, 1.0f, 1.0f}}},
        {{{0.0f, 0.0f, 0.0f}, none, {kInf, 1.0f, 0.0f}}, {{kInf, 0.0f, 0.0f}, turned, {1.0f, 1.0f, 1.0f}}},
    };
    const std::vector<Vector3> points{{0.0f, 0.0f, 0.0f},   {-0.0f, -0.0f, -0.0f}, {-0.0f, 1.0f, 0.0f},
                                      {0.5f, -0.25f, 3.0f}, {kInf, 1.0f, 0.0f},    {1e30f, -1e30f, 0.0f}};
    for (size_t c = 0; c < chains.size(); ++c)
    {
        const auto& chain = chains[c];
        GameObject& root = GameObject::Create("Root");
        GameObject& child = GameObject::Create("Child", root.GetTransform());
        Transform* levels[2] = {&child.GetTransform(), &root.GetTransform()};
        for (size_t i = 0; i < 2; ++i)
        {
            levels[i]->SetLocalPosition(chain[i].Position);
            levels[i]->SetLocalRotation(chain[i].Rotation);
            levels[i]->SetLocalScale(chain[i].Scale);
        }
        for (const Vector3& point : points)
        {
            SCOPED_TRACE(testing::Message()
                         << "chain " << c << " point " << point.x << "," << point.y << "," << point.z);
            ExpectSameBits(child.GetTransform().TransformPoint(point), StepByStep(chain, point));
        }
        // The batch call overwrites its argument, so it gets a copy and the original points stay
        // available for the reference.
        std::vector<Vector3> together = points;
        child.GetTransform().TransformPoints(together);
        for (size_t i = 0; i < points.size(); ++i)
        {
            SCOPED_TRACE(testing::Message() << "chain " << c << " point " << i << " among the others");
            ExpectSameBits(together[i], StepByStep(chain, points[i]));
        }
        // The child's world position is its local position taken through the root's pose alone;
        // its own rotation and scale play no part.
        ExpectSameBits(child.GetTransform().Position(), StepByStep({chain[1]}, chain[0].Position));
    }
}
} // namespace
