/*
 * Boots the game and checks at which point the ads join it, then buys coins with a rewarded video
 * in the running game. The boot is followed through the state machine's Entered and Entering
 * events, whose handlers write to a journal what is bound or subscribed at that moment, so one
 * comparison covers both order and content. The boot works on process-wide state such as the
 * project container, which the fixture therefore resets before and after.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Boot/GameBoot.h"
#include "Boot/GameStart.h"
#include "Glyphic/AddressablesGlyLoader/GlyphicInitializer.h"
#include "Hollin/Ads/Base/IAdsService.h"
#include "Hollin/Ads/IAdMediationSdk.h"
#include "Hollin/Ads/SimulatedAdMediationSdk.h"
#include "Hollin/AudioService/AudioServiceComponent.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/EconomyService.h"
#include "Hollin/Economy/EconomyServiceExtensions.h"
#include "Hollin/Economy/RewardedVideo.h"
#include "Hollin/StateMachine/SubStateMachine.h"
#include "Support/Game/SeededSaves.h"
#include "Support/RuntimeFixture.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Core/Runtime.h"
#include "engine/DI/Container.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/SaveWriter.h"
#include "scenes/BootContent.h"

namespace
{
using Hollin::StateMachine::IState;

// Gives the bare runtime type name, so the handlers can tell states apart without including the
// header of each one.
std::string Short(const std::shared_ptr<IState>& state)
{
    return Engine::DI::TypeNames::Unqualified(Engine::DI::RuntimeTypeName(*state));
}

// The real boot, headless: where the ads join it, and a rewarded video bought through the game's economy.
class AdsBootTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // This container and the initialised flags belong to the process, so what an earlier test
        // left there would carry over into this boot. The resets have to come before Start.
        Engine::DI::Container::ResetProject();
        Boot::GameBoot::ResetInitialized();
        Glyphic::AddressablesGlyLoader::GlyphicInitializer::Reset();
        Engine::AssetCatalog::Global().SetDataDirectory(COGFORT_DATA_DIR);
        // A player past the first-launch tutorial, whose start ends in the menu.
        Testing::SaveCompletedTutorials({"FirstEnter"});
        Content::RegisterBootContent();
        Boot::GameStart::Start(false);
        // Stops stepping as soon as the scene is found, since the test adds its listeners only
        // after SetUp and would miss states entered before that.
        ASSERT_TRUE(StepUntil([] { return Engine::SceneManager::Current().FindScene("Bootstrap") != nullptr; }, 10));
        machine = Engine::DI::Container::Project().Resolve<Hollin::StateMachine::IStateMachine>();
    }

    void TearDown() override
    {
        // Let go before the project container is reset, so that the fixture does not keep the
        // state machine alive past it.
        machine.reset();
        Engine::SaveWriter::Shared().Flush();
        Engine::DI::Container::ResetProject();
        RuntimeFixture::TearDown();
    }

    std::shared_ptr<Hollin::StateMachine::IStateMachine> machine;
};

TEST_F(AdsBootTests, AdsStartBeforeTheEconomyAndTheirAddOnsJoinAtTheEndOfTheBoot)
{
    auto& project = Engine::DI::Container::Project();
    std::vector<std::string> journal;
    // The add-ons listen to AdDisplayed, so a subscriber on the rewarded unit is the sign that
    // they are installed. The service is resolved at each call and not once up front, because it
    // is bound only in the course of the boot.
    auto rvHasDisplayListeners = [&]
    { return project.Resolve<Hollin::Ads::IAdsService>()->RvHelper()->AdDisplayed().HasSubscribers(); };
    // This handler and the next hold the test's locals by reference and stay subscribed, so no
    // state may change after the test body has ended.
    machine->Entered().Add(
        [&](const std::shared_ptr<IState>& state)
        {
            const auto name = Short(state);
            if (name == "AdsInstallState")
            {
                journal.push_back(std::string("ads started, economy bound: ") +
                                  (project.HasBinding<Hollin::Economy::EconomyService>() ? "yes" : "no"));
            }
            if (name == "BootstrapState")
            {
                journal.push_back(std::string("boot done, add-ons: ") + (rvHasDisplayListeners() ? "yes" : "no"));
            }
        });
    // Entering and not Entered, so that the check falls before anything the state itself does.
    machine->Entering().Add(
        [&](const std::shared_ptr<IState>& state)
        {
            if (Short(state) == "FirstSceneSelectionState")
            {
                journal.push_back(std::string("first scene, add-ons: ") + (rvHasDisplayListeners() ? "yes" : "no"));
            }
        });
    ASSERT_TRUE(StepUntil([&] { return Short(machine->CurrentState()) == "MainMenuRootState"; }, 300));
    // The last two lines enclose the moment the add-ons join: absent once BootstrapState has been
    // entered, present when FirstSceneSelectionState is about to be.
    const std::vector<std::string> expected{"ads started, economy bound: no", "boot done, add-ons: no",
                                            "first scene, add-ons: yes"};
    EXPECT_EQ(journal, expected);

    // The economy found the rewarded-video manager when it installed: a purchase shows the ad with the game muted.
    auto sdk = std::dynamic_pointer_cast<Hollin::Ads::SimulatedAdMediationSdk>(
        project.Resolve<Hollin::Ads::IAdMediationSdk>());
    // The cast gives null if the boot bound another kind of SDK; the test needs the simulated one
    // for IsShowing.
    ASSERT_NE(sdk, nullptr);
    auto ads = project.Resolve<Hollin::Ads::IAdsService>();
    // Without a loaded ad the purchase would be refused before any show, so the unit gets time to
    // load first.
    ASSERT_TRUE(StepUntil([&] { return ads->RvHelper()->IsAdReady(); }, 10));
    auto economy = project.Resolve<Hollin::Economy::EconomyService>();
    auto buy = Hollin::Economy::EconomyServiceExtensions::BuyProductAsync(
        *economy, std::make_shared<Hollin::Economy::RewardedVideo>("NoCoins", "coins"),
        std::make_shared<Hollin::Economy::EconomyCurrency>("soft", 50, false),
        Hollin::Economy::ProductSource("NoCoins", "popup"));
    ASSERT_TRUE(StepUntil([&] { return sdk->IsShowing(); }, 5));
    auto audio = Engine::Runtime::Instance().FindObjectsOfType<Hollin::AudioService::AudioServiceComponent>(true);
    // With a second component, audio[0] might not be the one that the muter acts on.
    ASSERT_EQ(audio.size(), 1u);
    EXPECT_TRUE(audio[0]->SoundSource()->Mute());
    // 300 steps, five seconds at 60 a second, let the ad play out, as its show time is not
    // shortened here.
    ASSERT_TRUE(StepUntil([&] { return buy.IsCompleted(); }, 60 * 5));
    EXPECT_TRUE(buy.Result()->Success());
    EXPECT_FALSE(audio[0]->SoundSource()->Mute());
    EXPECT_FALSE(Log->Contains(Engine::LogLevel::Error, ""));
}
} // namespace
