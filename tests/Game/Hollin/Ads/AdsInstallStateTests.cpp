/*
 * Checks that entering the ads install state waits for the SDK to start, but not without end. The
 * tests bind an IAdMediationSdk first, then enter the state through a machine whose factory is
 * built on the same container, and step frames until the returned task completes.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Hollin/Ads/AdsInstallState.h"
#include "Hollin/Ads/SimulatedAdMediationSdk.h"
#include "Hollin/StateMachine/StateFactory.h"
#include "Hollin/StateMachine/SubStateMachine.h"
#include "Support/RuntimeFixture.h"
#include "engine/DI/Container.h"

namespace
{
using namespace Hollin::Ads;

// An SDK that is started but never reports back.
class SilentSdk : public IAdMediationSdk
{
public:
    [[nodiscard]] bool IsEnabled() const override { return true; }
    void Initialize() override {}
    // Stays false, and the event below is not raised, so neither polling nor listening can end the
    // wait.
    [[nodiscard]] bool IsInitialized() const override { return false; }
    [[nodiscard]] Engine::Event<>& Initialized() override { return _initialized; }

private:
    Engine::Event<> _initialized;
};

class AdsInstallStateTests : public Testing::RuntimeFixture
{
protected:
    Engine::Task<> Enter() { return machine->Enter<AdsInstallState>(); }

    std::shared_ptr<Engine::DI::Container> container = std::make_shared<Engine::DI::Container>();
    // Declared after container because members are initialised in that order and the factory takes
    // it.
    std::shared_ptr<Hollin::StateMachine::SubStateMachine> machine =
        std::make_shared<Hollin::StateMachine::SubStateMachine>(
            std::make_shared<Hollin::StateMachine::StateFactory>(container));
};

TEST_F(AdsInstallStateTests, TheSimulatedSdkStartsOnALaterFrame)
{
    auto sdk = std::make_shared<SimulatedAdMediationSdk>("local", 2);
    container->Bind<IAdMediationSdk>().FromInstance(std::static_pointer_cast<IAdMediationSdk>(sdk));
    auto enter = Enter();
    EXPECT_FALSE(enter.IsCompleted());
    ASSERT_TRUE(StepUntil([&] { return enter.IsCompleted(); }, 10));
    EXPECT_TRUE(sdk->IsInitialized());
}

TEST_F(AdsInstallStateTests, ASilentSdkDoesNotHoldTheBootForEver)
{
    container->Bind<IAdMediationSdk>().FromInstance(
        std::static_pointer_cast<IAdMediationSdk>(std::make_shared<SilentSdk>()));
    auto enter = Enter();
    // 720 steps, twelve seconds at 60 a second, are the most the state may wait before it goes on
    // without ads.
    ASSERT_TRUE(StepUntil([&] { return enter.IsCompleted(); }, 60 * 12));
    EXPECT_TRUE(
        Log->Contains(Engine::LogLevel::Warning, "The ad-mediation SDK did not start in time: ads are unavailable."));
}
} // namespace
