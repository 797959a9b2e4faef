/*
 * Checks that cached frustum planes equal the camera's own planes after each kind of change that
 * can move the frustum. The test body is shared: it fills the cache with Reset, applies one change
 * from the parameter list, calls Update and compares. The changes reach the camera by different
 * routes, through its transform, its parent, its lens settings or the global screen size, so a
 * cache that watches too few inputs fails in the case named after the one it misses.
 */
#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Core/Camera/FrustumPlanesCache.h"
#include "Support/RuntimeFixture.h"
#include "engine/Camera/Camera.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Input/Screen.h"

namespace
{
using Core::Camera::FrustumPlanesCache;

struct Rig
{
    Engine::GameObject& Parent;
    Engine::Camera& Camera;
};

// Name becomes part of the test's name, so it must be unique in the list and free of spaces and
// punctuation.
struct Change
{
    std::string Name;
    std::function<void(Rig&)> Apply;
};

class FrustumPlanesCacheTests : public Testing::RuntimeFixture, public ::testing::WithParamInterface<Change>
{
protected:
    void TearDown() override
    {
        // The screen size is static state that the ScreenSize case changes; without this, later
        // tests would run with 1920 x 1080.
        Engine::Screen::SetSize(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight);
        RuntimeFixture::TearDown();
    }
};

bool SamePlanes(const std::array<Engine::Plane, 6>& a, const std::array<Engine::Plane, 6>& b)
{
    // Compares bytes, so the cached planes must be exactly what the camera computes and not merely
    // close; even 0.0 and -0.0 count as different. As a is a reference to the array, sizeof covers
    // all six planes.
    return std::memcmp(a.data(), b.data(), sizeof(a)) == 0;
}

TEST_P(FrustumPlanesCacheTests, ThePlanesFollowEveryChangeTheyDependOn)
{
    auto& parent = Engine::GameObject::Create("Parent");
    auto& eye = Engine::GameObject::Create("Eye", parent.GetTransform());
    auto& camera = eye.AddComponent<Engine::Camera>();
    eye.GetTransform().SetLocalPosition({1, 2, -10});
    Rig rig{parent, camera};
    FrustumPlanesCache cache;
    cache.Reset(camera);
    ASSERT_TRUE(SamePlanes(cache.Planes(), camera.FrustumPlanes()));
    // This is a copy, since auto drops the reference; a reference would follow the cache through
    // Update and make the check below meaningless.
    const auto before = cache.Planes();

    GetParam().Apply(rig);
    cache.Update(camera);
    // Guards the case itself: had the change left the frustum alone, the next comparison would
    // pass even for a cache that never updates.
    EXPECT_FALSE(SamePlanes(cache.Planes(), before)) << "the change moves the frustum";
    EXPECT_TRUE(SamePlanes(cache.Planes(), camera.FrustumPlanes()));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FrustumPlanesCacheTests,
    ::testing::Values(Change{"CameraMoved",
                             [](Rig& r) {
                                 r.Camera.GetTransform().Translate({0, 1, 0});
                             }},
                      Change{"CameraTurned",
                             [](Rig& r) {
                                 r.Camera.GetTransform().SetLocalEulerAngles({0, 0, 30});
                             }},
                      Change{"ParentMoved",
                             [](Rig& r) {
                                 r.Parent.GetTransform().SetPosition({3, 0, 0});
                             }},
                      Change{"ParentTurned",
                             [](Rig& r) {
                                 // The eye sits away from the parent's origin, so tilting the
                                 // parent both turns the eye and shifts it.
                                 r.Parent.GetTransform().SetLocalEulerAngles({10, 0, 0});
                             }},
                      Change{"OtherParent",
                             [](Rig& r)
                             {
                                 auto& other = Engine::GameObject::Create("Other");
                                 // The new parent must stand somewhere else than the old one, or
                                 // swapping them would leave the frustum where it was.
                                 other.GetTransform().SetPosition({0, 0, 5});
                                 r.Camera.GetGameObject().SetParent(&other, false);
                             }},
                      Change{"Size", [](Rig& r) { r.Camera.SetOrthographicSize(r.Camera.OrthographicSize() * 2.0f); }},
                      Change{"NearPlane", [](Rig& r) { r.Camera.SetNearClipPlane(r.Camera.NearClipPlane() + 1.0f); }},
                      Change{"FarPlane", [](Rig& r) { r.Camera.SetFarClipPlane(r.Camera.FarClipPlane() + 1.0f); }},
                      Change{"Viewport",
                             [](Rig& r) {
                                 r.Camera.SetViewportRect({0.0f, 0.0f, 0.5f, 1.0f});
                             }},
                      Change{"ScreenSize", [](Rig& /*r*/) { Engine::Screen::SetSize(1920, 1080); }}),
    [](const ::testing::TestParamInfo<Change>& info) { return info.param.Name; });
} // namespace
