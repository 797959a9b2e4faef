/*
 * Checks how bursts of flying currency icons are counted, spawned and finished, for a spawner on
 * the UI and one for world positions. SetUp prepares a container, a canvas and an icon template,
 * and the two Make methods add a spawner through that container and then hand it its settings.
 * Show returns a task, and the tests step frames while watching both this task and the number of
 * living icons.
 */
#include <gtest/gtest.h>

#include "Core/Camera/IMainCamera.h"
#include "Core/FlyingObject/FlyingCurrency.h"
#include "Core/FlyingObject/UiFlyingCurrencySpawner.h"
#include "Core/FlyingObject/WorldFlyingCurrencySpawner.h"
#include "Hollin/Services/ObjectSpawner.h"
#include "Support/RuntimeFixture.h"
#include "engine/Camera/Camera.h"
#include "engine/Core/GameObject.h"
#include "engine/DI/Container.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

namespace
{
using Core::FlyingObject::FlyingCurrency;
using Core::FlyingObject::UiFlyingCurrencySpawner;
using Core::FlyingObject::WorldFlyingCurrencySpawner;

// Holds the camera by reference, so the camera must outlive it. The planes stay zeroed, as nothing
// here computes them.
class SceneMainCamera : public Core::Camera::IMainCamera
{
public:
    explicit SceneMainCamera(Engine::Camera& camera) : _camera(camera) {}
    [[nodiscard]] Engine::Camera& GetCamera() const override { return _camera; }
    [[nodiscard]] const std::array<Engine::Plane, 6>& FrustumPlanes() const override { return _planes; }

private:
    Engine::Camera& _camera;
    std::array<Engine::Plane, 6> _planes{};
};

class FlyingCurrencySpawnerTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        auto& camera = Engine::GameObject::Create("Main Camera").AddComponent<Engine::Camera>();
        _container = std::make_shared<Engine::DI::Container>(nullptr, "Gameplay");
        // The bindings have to be in place before a spawner is made, because the Make methods
        // create the component through this container.
        _container->Bind<Core::Camera::IMainCamera>().FromInstance(std::make_shared<SceneMainCamera>(camera));
        _container->Bind<Hollin::Services::ObjectSpawner>().As<Hollin::Services::IObjectSpawner>();
        _container->Bind<Core::FlyingObject::GameplayRewardsViewConfig>().FromInstance(
            std::make_shared<Core::FlyingObject::GameplayRewardsViewConfig>());
        auto canvas = Engine::GameObject::CreateDetachedWith<Engine::RectTransform>("Canvas");
        canvas->MoveToScene(*Scene);
        canvas->AddComponent<Engine::Canvas>();
        // The reference form of dynamic_cast throws if the transform is of another type, so a
        // broken set-up stops here rather than leaving a null canvas.
        _canvas = &dynamic_cast<Engine::RectTransform&>(canvas->GetTransform());
        // The template runs the lambda on the root it is given: the image is added while the
        // argument is evaluated, and its address goes to the icon component on the same object.
        _icon = std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
            "FlyingCurrency", [](Engine::GameObject& root)
            { root.AddComponent<FlyingCurrency>().SetIconImage(&root.AddComponent<Engine::Image>()); }));
        _target = &Engine::GameObject::Create("Counter");
        _target->GetTransform().SetPosition({50.0f, 80.0f, 0.0f});
    }

    UiFlyingCurrencySpawner& MakeUiSpawner(float multiplier)
    {
        auto& object = Engine::GameObject::CreateWith<Engine::RectTransform>("UiSpawner", _canvas);
        auto& spawner = _container->AddComponent<UiFlyingCurrencySpawner>(object);
        UiFlyingCurrencySpawner::Settings settings;
        settings.Prefab = _icon;
        settings.Target = &_target->GetTransform();
        settings.CountMultiplier = multiplier;
        // High enough that the flight of about 94 units from the origin to (50, 80) ends within
        // the frames a test waits, while the 1.0e7 units of the destroyed-icons test take about a
        // hundred thousand times as long.
        settings.Speed = 100000.0f;
        spawner.Setup(settings);
        return spawner;
    }

    WorldFlyingCurrencySpawner& MakeWorldSpawner(float multiplier)
    {
        auto& object = Engine::GameObject::CreateWith<Engine::RectTransform>("WorldSpawner", _canvas);
        auto& spawner = _container->AddComponent<WorldFlyingCurrencySpawner>(object);
        WorldFlyingCurrencySpawner::Settings settings;
        settings.Prefab = _icon;
        // The world spawner gets a root for its icons instead of a target, and below it is told to
        // use a duration where the UI spawner is given a speed.
        settings.Root = _canvas;
        settings.CountMultiplier = multiplier;
        settings.UseDuration = true;
        spawner.Setup(settings);
        return spawner;
    }

    // Counts icons in the whole runtime and not per spawner, so two bursts at once would be added
    // together.
    [[nodiscard]] size_t IconsAlive() const { return Runtime->FindObjectsOfType<FlyingCurrency>(true).size(); }

    std::shared_ptr<Engine::DI::Container> _container;
    Engine::RectTransform* _canvas = nullptr;
    std::shared_ptr<const Engine::ObjectTemplate> _icon;
    Engine::GameObject* _target = nullptr;
};

TEST_F(FlyingCurrencySpawnerTests, IconCountsRoundHalfToEvenAndOnlyTheWorldBurstIsCapped)
{
    struct Case
    {
        float Multiplier;
        int Amount;
        int Ui;
        int World;
    };
    // Ties go to the even neighbour: 0.5 x 5 = 2.5 gives 2, 0.5 x 7 = 3.5 gives 4, and 1.5 x 3 =
    // 4.5 gives 4 where rounding half up would give 5. An amount of 100 stays 100 on the UI and is
    // cut to 25 in the world.
    for (const auto& c :
         {Case{1.0f, 0, 0, 0}, Case{0.5f, 5, 2, 2}, Case{0.5f, 7, 4, 4}, Case{1.0f, 100, 100, 25}, Case{1.5f, 3, 4, 4}})
    {
        EXPECT_EQ(MakeUiSpawner(c.Multiplier).IconCount(c.Amount), c.Ui) << c.Multiplier << " x " << c.Amount;
        EXPECT_EQ(MakeWorldSpawner(c.Multiplier).IconCount(c.Amount), c.World) << c.Multiplier << " x " << c.Amount;
    }
}

TEST_F(FlyingCurrencySpawnerTests, UiBurstShowsEveryIconInOneFrameAndEndsWhenTheyHaveArrived)
{
    auto& spawner = MakeUiSpawner(1.0f);
    // With no icons there is nothing to wait for, so the task is already complete when Show
    // returns.
    auto empty = spawner.Show({0.0f, 0.0f, 0.0f}, {50.0f, 80.0f, 0.0f}, "money", 0);
    EXPECT_TRUE(empty.IsCompleted());

    auto burst = spawner.Show({0.0f, 0.0f, 0.0f}, {50.0f, 80.0f, 0.0f}, "money", 6);
    // No frame has been stepped yet, so all six icons must be spawned inside Show itself.
    EXPECT_EQ(IconsAlive(), 6u);
    EXPECT_FALSE(burst.IsCompleted());

    ASSERT_TRUE(StepUntil([&] { return burst.IsCompleted(); }, 120));
    // The icons may still exist in the frame in which the burst completes; one more frame lets
    // their removal take effect.
    StepFrames(1);
    EXPECT_EQ(IconsAlive(), 0u);
}

TEST_F(FlyingCurrencySpawnerTests, UiBurstWhoseIconsAreDestroyedOnTheWayStillEnds)
{
    auto& spawner = MakeUiSpawner(1.0f);
    auto burst = spawner.Show({0.0f, 0.0f, 0.0f}, {1.0e7f, 0.0f, 0.0f}, "money", 3);
    StepFrames(2);
    for (auto* icon : Runtime->FindObjectsOfType<FlyingCurrency>(true))
    {
        // None of these icons can arrive any more, so a burst that only counted arrivals would
        // wait forever.
        Engine::Object::Destroy(&icon->GetGameObject());
    }

    EXPECT_TRUE(StepUntil([&] { return burst.IsCompleted(); }, 5));
}

TEST_F(FlyingCurrencySpawnerTests, WorldBurstIsCappedAppearsAfterTheSpawnDelayAndEnds)
{
    auto& spawner = MakeWorldSpawner(1.0f);
    auto burst = spawner.Show({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, "wood", 100);
    // Unlike the UI burst, this one spawns nothing inside Show; its icons appear some frames
    // later.
    EXPECT_EQ(IconsAlive(), 0u);

    ASSERT_TRUE(StepUntil([&] { return IconsAlive() > 0; }, 10));
    // Read in the first frame that has any icon, so the full 25 must appear together and not one
    // by one.
    EXPECT_EQ(IconsAlive(), 25u);
    ASSERT_TRUE(StepUntil([&] { return burst.IsCompleted(); }, 120));
    StepFrames(1);
    EXPECT_EQ(IconsAlive(), 0u);
}
} // namespace
