/*
 * Checks that the debug installer loads the FPS counter from a template in the background and that
 * it respects the cheats switch. The fixture fills a container with the engine services, an asset
 * provider and a state machine, and each spawner case then runs the installer and steps frames
 * until the result can be seen. The last case covers a component that removes its own object.
 */
#include <memory>

#include <gtest/gtest.h>

#include "DebugObject/DebugObject.h"
#include "DebugObject/DebugObjectsSpawner.h"
#include "Hollin/AssetLoading/AssetProvider.h"
#include "Hollin/Services/EngineServicesInstaller.h"
#include "Hollin/StateMachine/StateFactory.h"
#include "Hollin/StateMachine/SubStateMachine.h"
#include "Hollin/Utils/Fps/DebugFpsView.h"
#include "Hollin/Utils/Fps/FpsCounter.h"
#include "Support/RuntimeFixture.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Core/GameObject.h"
#include "engine/DI/Container.h"
#include "engine/Ui/Text.h"
#include "scenes/DebugObjectsTemplates.h"

using namespace DebugObject;

namespace
{
class DebugObjectsSpawnerTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        Hollin::Services::EngineServicesInstaller(*Runtime).InstallBindings(*Container);
        Content::RegisterDebugObjectsTemplates(Catalog);
        // The spawner gets its template through this provider, so the provider has to be bound
        // before InstallBindings runs on the spawner.
        Container->Bind<Hollin::AssetLoading::AssetProvider>().As<Hollin::AssetLoading::IAssetProvider>().FromInstance(
            std::make_shared<Hollin::AssetLoading::AssetProvider>(Catalog));
        // The template's cheats panel follows the state machine.
        Container->BindInterfacesTo<Hollin::StateMachine::SubStateMachine>().FromInstance(
            std::make_shared<Hollin::StateMachine::SubStateMachine>(
                std::make_shared<Hollin::StateMachine::StateFactory>(Container)));
    }
    void TearDown() override
    {
        // The switch is static and outlives a test. Restoring it here, rather than in the case
        // that turns it off, also works when that case stops early.
        DebugObjectsSpawner::SpawnCheats = true;
        RuntimeFixture::TearDown();
    }

    Engine::AssetCatalog Catalog;
    std::shared_ptr<Engine::DI::Container> Container = std::make_shared<Engine::DI::Container>();
};

TEST_F(DebugObjectsSpawnerTests, SpawnsTheFpsCounterWithoutWaitingAndItSurvivesSceneLoads)
{
    DebugObjectsSpawner().InstallBindings(*Container);
    EXPECT_EQ(Hollin::Utils::FpsCounter::Instance(), nullptr) << "the boot goes on before the template arrives";
    // The load finishes over later frames, so the case waits up to 10 of them for the counter.
    ASSERT_TRUE(StepUntil([] { return Hollin::Utils::FpsCounter::Instance() != nullptr; }, 10));
    auto* counter = Hollin::Utils::FpsCounter::Instance();
    // Living in the persistent scene is what keeps the counter alive when other scenes are loaded.
    EXPECT_TRUE(counter->GetGameObject().GetScene()->IsPersistent());
    EXPECT_EQ(counter->GetGameObject().Name(), "FPS Counter");

    StepFrames(2);
    auto* view = counter->GetComponent<Hollin::Utils::DebugFpsView>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(counter->Trackers().size(), 1u);
    auto* label = counter->GetComponentInChildren<Engine::Text>();
    ASSERT_NE(label, nullptr) << "the badge is shown";
    EXPECT_EQ(label->GetText(), "00");
}

TEST_F(DebugObjectsSpawnerTests, SpawnsNothingWhenCheatsAreOff)
{
    // Has to be set before the installer runs.
    DebugObjectsSpawner::SpawnCheats = false;
    DebugObjectsSpawner().InstallBindings(*Container);
    StepFrames(5);
    EXPECT_EQ(Hollin::Utils::FpsCounter::Instance(), nullptr);
}

TEST_F(DebugObjectsSpawnerTests, AMissingTemplateReachesTheLog)
{
    // An empty catalog behind a separate container makes the template lookup fail, while the
    // fixture's own container is left aside.
    Engine::AssetCatalog empty;
    auto container = std::make_shared<Engine::DI::Container>();
    container->Bind<Hollin::AssetLoading::AssetProvider>().As<Hollin::AssetLoading::IAssetProvider>().FromInstance(
        std::make_shared<Hollin::AssetLoading::AssetProvider>(empty));
    DebugObjectsSpawner().InstallBindings(*container);
    StepFrames(5);
    EXPECT_EQ(Hollin::Utils::FpsCounter::Instance(), nullptr);
    // The load fails after the installer has returned, so the error shows up in the log, naming
    // the counter, and not as an exception at the call.
    EXPECT_TRUE(Log->ContainsSubstring(Engine::LogLevel::Error, "FPS Counter"));
}

TEST_F(DebugObjectsSpawnerTests, ADebugObjectDestroysItself)
{
    auto& object = Engine::GameObject::Create("Editor Helper");
    object.AddComponent<DebugObject::DebugObject>();
    // The object is destroyed during the next frame, and a plain reference would then dangle. The
    // handle returns null instead.
    Engine::Ref<Engine::GameObject> handle(&object);
    StepFrames(1);
    EXPECT_EQ(handle.Get(), nullptr);
}
} // namespace
