/*
 * Checks the camera's conversions between world, viewport and screen, along with its rays, frustum
 * planes, layer mask and overlay stack, and then the rect helpers that build on those conversions.
 * The expected numbers assume the fixture's 1080x1920 screen, whose centre is (540, 960). Tests
 * place an orthographic camera with MakeCamera and compare points within a tolerance, except for
 * the projection test, which compares bits.
 */
#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "Support/UiFixture.h"
#include "engine/Camera/Camera.h"
#include "engine/Input/Screen.h"
#include "engine/Math/Quaternion.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/RectTransformUtility.h"

namespace
{
using Engine::Camera;
using Engine::Vector2;
using Engine::Vector3;

class CameraTests : public Testing::UiFixture
{
protected:
    // The size is half the height of the view, so 5 shows 10 world units from bottom to top. Every
    // call adds another camera object, which stays in the scene for the rest of the test.
    Camera& MakeCamera(Vector3 position, Vector3 euler = {}, float size = 5.0f)
    {
        auto& object = Engine::GameObject::Create("Camera");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetEulerAngles(euler);
        auto& camera = object.AddComponent<Camera>();
        camera.SetOrthographicSize(size);
        return camera;
    }
};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTests, ProjectsTheOrthographicViewOntoTheScreen)
{
    auto& camera = MakeCamera({0, 0, -10}, {}, 5.0f);
    // 1080x1920: aspect 0.5625, so the view is 5.625 x 10 world units.
    ExpectNear(camera.WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10.0f});
    // The z of a screen point is the depth along the camera's forward axis: from z -10 to z 0 is
    // 10.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {540.0f, 960.0f, 10.0f});
    // Half the view is 2.8125 x 5, so this point is exactly the top right corner and the next one
    // the bottom left.
    ExpectNear(camera.WorldToScreenPoint({2.8125f, 5.0f, 0}), {1080.0f, 1920.0f, 10.0f});
    ExpectNear(camera.WorldToScreenPoint({-2.8125f, -5.0f, 3}), {0.0f, 0.0f, 13.0f});
}

TEST_F(CameraTests, ConversionsRoundTrip)
{
    for (Vector3 euler : {Vector3{0, 0, 0}, Vector3{90, 0, 0}, Vector3{30, 45, 10}})
    {
        auto& camera = MakeCamera({1, 12, -3}, euler, 7.0f);
        // A viewport smaller than the screen and moved off its corner brings the offset and the
        // scale into play. With a full viewport, a conversion that forgot either would still round
        // trip.
        camera.SetViewportRect({0.1f, 0.2f, 0.5f, 0.5f});
        for (Vector3 world : {Vector3{0, 0, 0}, Vector3{2, -1, 4}, Vector3{-3, 5, 9}})
        {
            ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world)), world);
            ExpectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(world)), world);
        }
        // The depth of 5 has to survive the trip too, as it decides how far in front of the camera
        // the world point lies.
        Vector3 screen{300, 700, 5};
        ExpectNear(camera.WorldToScreenPoint(camera.ScreenToWorldPoint(screen)), screen);
        ExpectNear(camera.ViewportToScreenPoint(camera.ScreenToViewportPoint(screen)), screen);
    }
}

// A frame projects its points through a projection read once; each must be the camera's own conversion, world to
// viewport then viewport to screen, to the bit (signed zeros and non-finite points too), turned or not.
TEST_F(CameraTests, AProjectionReadOnceGivesTheCamerasOwnPointsToTheBit)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Besides ordinary points there are zeros of both signs, infinities and values large enough to
    // swamp the camera's position in a float. A reordered sum or a skipped multiplication by zero
    // can change the bits of such results.
    const std::vector<Vector3> points{{0, 0, 0},         {0, 0, -10},       {-0.0f, -0.0f, -10},
                                      {-0.0f, -0.0f, 5}, {1.25f, -3.5f, 0}, {0, 0, -0.0f},
                                      {kInf, 1, 0},      {1, 1, kInf},      {1e30f, -1e30f, 3}};
    for (Vector3 euler : {Vector3{0, 0, 0}, Vector3{0, 0, 30}, Vector3{30, 45, 10}})
    {
        for (Vector3 position : {Vector3{0, 0, -10}, Vector3{-0.0f, -0.0f, -0.0f}, Vector3{1.5f, 12, -3}})
        {
            auto& camera = MakeCamera(position, euler, 7.0f);
            camera.SetViewportRect({0.1f, 0.2f, 0.5f, 0.5f});
            // Taken after the pose, size and viewport are set, since all the points below go
            // through this one reading.
            const Engine::CameraProjection projection = camera.ScreenProjection();
            for (const Vector3& world : points)
            {
                const Vector3 expected = camera.ViewportToScreenPoint(camera.WorldToViewportPoint(world));
                for (const Vector3& actual : {projection.WorldToScreen(world), camera.WorldToScreenPoint(world)})
                {
                    // Comparing floats directly would take -0 and 0 as equal and a NaN as
                    // different from itself. Comparing the bits catches the first and allows the
                    // second.
                    EXPECT_EQ(std::bit_cast<uint32_t>(actual.x), std::bit_cast<uint32_t>(expected.x));
                    EXPECT_EQ(std::bit_cast<uint32_t>(actual.y), std::bit_cast<uint32_t>(expected.y));
                    EXPECT_EQ(std::bit_cast<uint32_t>(actual.z), std::bit_cast<uint32_t>(expected.z))
                        << "turned " << euler.z << " at " << world.x << "," << world.y << "," << world.z;
                }
            }
        }
    }
}

TEST_F(CameraTests, RayFromAScreenPointStartsOnTheNearPlaneAlongForward)
{
    // A pitch of 90 degrees turns forward from +z to straight down, so the ray through the
    // screen's centre points along -y.
    auto& camera = MakeCamera({0, 10, 0}, {90, 0, 0}, 5.0f);
    Engine::Ray ray = camera.ScreenPointToRay({540, 960, 0});
    ExpectNear(ray.direction, {0, -1, 0});
    ExpectNear(ray.origin, {0, 10 - camera.NearClipPlane(), 0});
    // The ray starts on the near plane rather than at the camera, so 4 units along it the depth is
    // 4 plus the near distance.
    ExpectNear(camera.WorldToScreenPoint(ray.GetPoint(4.0f)), {540, 960, 4.0f + camera.NearClipPlane()});
}

TEST_F(CameraTests, FrustumPlanesFaceInwards)
{
    auto& camera = MakeCamera({0, 0, -10}, {}, 5.0f);
    // Seen from z -10, a far distance of 100 puts the far plane at z 90, so the point at z 91
    // below is just outside.
    camera.SetFarClipPlane(100.0f);
    auto planes = camera.FrustumPlanes();
    for (const auto& plane : planes)
    {
        EXPECT_GT(plane.GetDistanceToPoint({0, 0, 0}), 0.0f);
    }
    // The planes come in the order left, right, bottom, top, near, far. Each point lies just past
    // one of them: the view reaches 2.8125 sideways and 5 up or down, so 3 and 6 are outside.
    EXPECT_LT(planes[0].GetDistanceToPoint({-3, 0, 0}), 0.0f);
    EXPECT_LT(planes[1].GetDistanceToPoint({3, 0, 0}), 0.0f);
    EXPECT_LT(planes[2].GetDistanceToPoint({0, -6, 0}), 0.0f);
    EXPECT_LT(planes[3].GetDistanceToPoint({0, 6, 0}), 0.0f);
    // This point is only 0.1 in front of the camera, closer than the default near plane.
    EXPECT_LT(planes[4].GetDistanceToPoint({0, 0, -9.9f}), 0.0f);
    EXPECT_LT(planes[5].GetDistanceToPoint({0, 0, 91}), 0.0f);
}

TEST_F(CameraTests, CullingMaskAndStack)
{
    auto& base = MakeCamera({0, 0, -10});
    auto& overlay = MakeCamera({0, 0, -10});
    overlay.SetRenderType(Engine::CameraRenderType::Overlay);
    base.Stack().push_back(&overlay);
    EXPECT_EQ(base.Stack().front().Get(), &overlay);
    EXPECT_TRUE(base.SeesLayer(31));
    base.SetCullingMask(1u << 5);
    EXPECT_TRUE(base.SeesLayer(5));
    EXPECT_FALSE(base.SeesLayer(0));
    // Layer 31 is the last bit of a 32-bit mask. Layer 32 has no bit and must answer false,
    // because shifting a 32-bit value by 32 is undefined.
    EXPECT_FALSE(base.SeesLayer(32));
    Engine::Object::DestroyImmediate(&overlay.GetGameObject());
    // The stack does not keep an overlay alive. Its entry stays in the list and reads null after
    // the destroy, so code that walks the stack has to check each entry.
    EXPECT_EQ(base.Stack().front().Get(), nullptr);
}

TEST_F(CameraTests, ScreenPointToLocalPointInARect)
{
    auto& rect = MakeRect("Target", nullptr, {100, 50}, {200, 100});
    Vector2 local;
    // The rect's centre is at (540 + 100, 960 + 50) = (640, 1010), which puts (650, 1020) at (10,
    // 10) from it. No camera is passed, so the screen point is used as it is.
    ASSERT_TRUE(Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {650, 1020}, nullptr, local));
    EXPECT_EQ(local, Vector2(10, 10));
    // Half the size is 100 x 50, so the right edge is at 740 and the top at 1060: 739 is inside
    // and 741 outside.
    EXPECT_TRUE(Engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {739, 1059}, nullptr));
    EXPECT_FALSE(Engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {741, 1020}, nullptr));

    // Through a camera: a rect in the world seen from a camera facing it.
    auto& camera = MakeCamera({0, 0, -10}, {}, 5.0f);
    auto& worldRect = dynamic_cast<Engine::RectTransform&>(
        Engine::GameObject::CreateWith<Engine::RectTransform>("WorldRect").GetTransform());
    worldRect.SetSizeDelta({2, 2});
    worldRect.SetPosition({1, 1, 0});
    // The point is half a unit to the right of the rect's centre (1, 1) and half a unit below it,
    // hence (0.5, -0.5) in local terms.
    Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(&camera, {1.5f, 0.5f, 0});
    ASSERT_TRUE(Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(worldRect, screen, &camera, local));
    EXPECT_NEAR(local.x, 0.5f, 1e-3f);
    EXPECT_NEAR(local.y, -0.5f, 1e-3f);
    // Behind the camera the plane is not hit.
    worldRect.SetPosition({0, 0, -20});
    EXPECT_FALSE(Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(worldRect, screen, &camera, local));
}
} // namespace
