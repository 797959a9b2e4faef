/*
 * Checks what the ads install state does on entry and on exit, in a container of the test's own
 * and not in the whole boot. Entering waits a limited time for the SDK and leaves an IAdsService
 * in the container; the state's exit installs the audio muter, so ads shown before it do not touch
 * the sound. If the card template is registered, a card also exists after entry and is shown while
 * a simulated ad plays. The SDK has to be bound before Enter.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Ads/AdPlayingCard.h"
#include "Hollin/Ads/Base/IAdsService.h"
#include "Hollin/Ads/Boot/AdsInstallState.h"
#include "Hollin/Ads/SimulatedAdMediationSdk.h"
#include "Hollin/AudioService/IAudioService.h"
#include "Hollin/Services/EngineServicesInstaller.h"
#include "Hollin/StateMachine/StateFactory.h"
#include "Hollin/StateMachine/SubStateMachine.h"
#include "Support/RuntimeFixture.h"
#include "engine/Assets/Resources.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/DI/Container.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "scenes/AdPlayingCardTemplate.h"

namespace
{
using namespace Hollin::Ads;

// An SDK that is started but never reports back.
class SilentSdk : public SimulatedAdMediationSdk
{
public:
    // Leaves out the start that the base class would make, so the SDK does not become initialised
    // and the state's wait has to run out.
    void Initialize() override {}
};

// Records the mute switches it is given.
class RecordingAudio : public Hollin::AudioService::IAudioService
{
public:
    void PlayMusic(std::vector<Hollin::AudioService::AudioClipWithSettings> /*clips*/) override {}
    void PlayMusicClips(const std::vector<Engine::AudioClipPtr>& /*clips*/) override {}
    void PlayOneShot(const Engine::AudioClipPtr& /*clip*/) override {}
    void PlayOneShot(const std::string& /*commonSoundId*/) override {}
    Engine::Task<> PlayOneShotAsync(std::string /*commonSoundId*/) override { return Engine::CompletedTask(); }
    Engine::Task<> PlayOneShotAsync(Engine::AudioClipPtr /*clip*/) override { return Engine::CompletedTask(); }
    // Keeps the switches in order, so a doubled or missing call is seen and not just the final
    // state.
    void SetMuted(bool isMuted) override { Muted.push_back(isMuted); }

    std::vector<bool> Muted;
};

class AdsInstallStateTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // The engine services go into the same container that the state factory is built on,
        // before a test enters the state.
        Hollin::Services::EngineServicesInstaller(*Runtime).InstallBindings(*container);
    }

    Engine::Task<> Enter() { return machine->Enter<AdsInstallState>(); }

    std::shared_ptr<Engine::DI::Container> container = std::make_shared<Engine::DI::Container>();
    // Must stay below container: members are initialised in the order of declaration, and the
    // factory takes that pointer.
    std::shared_ptr<Hollin::StateMachine::SubStateMachine> machine =
        std::make_shared<Hollin::StateMachine::SubStateMachine>(
            std::make_shared<Hollin::StateMachine::StateFactory>(container));
};

TEST_F(AdsInstallStateTests, TheSimulatedSdkStartsOnALaterFrame)
{
    auto sdk = std::make_shared<SimulatedAdMediationSdk>(2);
    container->Bind<IAdMediationSdk>().FromInstance(std::static_pointer_cast<IAdMediationSdk>(sdk));
    auto enter = Enter();
    // A task still open right after the call shows that the state waits for the SDK and does not
    // finish in the same frame.
    EXPECT_FALSE(enter.IsCompleted());
    ASSERT_TRUE(StepUntil([&] { return enter.IsCompleted(); }, 10));
    EXPECT_TRUE(sdk->IsInitialized());
}

TEST_F(AdsInstallStateTests, ASilentSdkDoesNotHoldTheBootForEver)
{
    container->Bind<IAdMediationSdk>().FromInstance(
        std::static_pointer_cast<IAdMediationSdk>(std::make_shared<SilentSdk>()));
    auto enter = Enter();
    // Up to 720 steps, twelve seconds at 60 a second; the wait has to give up within that time.
    ASSERT_TRUE(StepUntil([&] { return enter.IsCompleted(); }, 60 * 12));
    EXPECT_TRUE(
        Log->Contains(Engine::LogLevel::Warning, "The ad-mediation SDK did not start in time: ads are unavailable."));
}

TEST_F(AdsInstallStateTests, BindsTheAdsServiceAndItsExitInstallsTheAudioMuter)
{
    auto sdk = std::make_shared<SimulatedAdMediationSdk>(2);
    sdk->SetShowSeconds(0.1);
    container->Bind<IAdMediationSdk>().FromInstance(std::static_pointer_cast<IAdMediationSdk>(sdk));
    auto audio = std::make_shared<RecordingAudio>();
    // Bound under the interface, so that whoever asks for an IAudioService gets this recorder. It
    // has to be there before the exit, which installs the muter.
    container->Bind<RecordingAudio>().As<Hollin::AudioService::IAudioService>().FromInstance(audio);

    auto enter = Enter();
    ASSERT_TRUE(StepUntil([&] { return enter.IsCompleted(); }, 10));
    auto ads = container->Resolve<IAdsService>();
    ASSERT_TRUE(StepUntil([&] { return ads->RvHelper()->IsAdReady(); }, 10)) << "the units load once the SDK starts";

    // Shows one ad and waits until it has closed and the next one is loaded, so show can be called
    // again straight away.
    auto show = [&]
    {
        ads->RvHelper()->ShowAd([](bool) {}, AdPayload());
        // Right after ShowAd the SDK may not be showing yet; without this frame the wait below
        // could end before the ad has begun.
        StepFrames(1);
        return StepUntil([&] { return !sdk->IsShowing() && ads->RvHelper()->IsAdReady(); }, 60);
    };
    ASSERT_TRUE(show());
    EXPECT_TRUE(audio->Muted.empty()) << "no add-on before the boot ends";

    // The state entered above. Its exit is called directly, so no following state is needed to
    // trigger it.
    auto exit = machine->SubStates().front()->ExitAsync();
    ASSERT_TRUE(exit.IsCompleted());
    ASSERT_TRUE(show());
    // Only the second ad is recorded: true when it is displayed, false when it closes. A muter
    // installed twice would leave a longer list.
    EXPECT_EQ(audio->Muted, (std::vector<bool>{true, false}));
}

// While a simulated ad plays, the content's full-screen card says so; it goes when the ad is hidden.
TEST_F(AdsInstallStateTests, TheContentsAdPlayingCardCoversTheScreenOnlyWhileASimulatedAdPlays)
{
    // Registered before Enter, because the card is looked up as soon as the state has been
    // entered.
    Content::RegisterAdPlayingCardTemplate();
    auto sdk = std::make_shared<SimulatedAdMediationSdk>(2);
    // Half a second is about 30 frames, enough to look at the card before the ad closes.
    sdk->SetShowSeconds(0.5);
    container->Bind<IAdMediationSdk>().FromInstance(std::static_pointer_cast<IAdMediationSdk>(sdk));
    auto enter = Enter();
    ASSERT_TRUE(StepUntil([&] { return enter.IsCompleted(); }, 10));
    auto* card = Runtime->FindFirstObjectOfType<AdPlayingCard>(true);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetGameObject().GetScene(), &Runtime->PersistentScene());
    auto ads = container->Resolve<IAdsService>();
    ASSERT_TRUE(StepUntil([&] { return ads->RvHelper()->IsAdReady(); }, 10));
    EXPECT_FALSE(card->IsShown());

    ads->RvHelper()->ShowAd([](bool) {}, AdPayload());
    ASSERT_TRUE(StepUntil([&] { return sdk->IsShowing(); }, 10));
    // The SDK's flag and the card need not change in the same step, so the card gets one more
    // frame to follow, here and after the ad has closed.
    StepFrames(1);
    EXPECT_TRUE(card->IsShown());
    ASSERT_TRUE(StepUntil([&] { return !sdk->IsShowing(); }, 120));
    StepFrames(1);
    EXPECT_FALSE(card->IsShown());
    Engine::Resources::Clear();
}
} // namespace
