// The analytics start-up inside the real boot: statistics first, the service and its channels at the install, the
// providers and the cached events when the boot's sub states exit.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Boot/GameBoot.h"
#include "Boot/GameStart.h"
#include "Glyphic/AddressablesGlyLoader/GlyphicInitializer.h"
#include "Hollin/Analytics/Base/BaseData/AnalyticsStats.h"
#include "Hollin/Analytics/Base/EventData/CustomEventData.h"
#include "Hollin/Analytics/Base/ProviderBase/AnalyticsService.h"
#include "Hollin/Analytics/Base/ProviderBase/CompositeAnalyticsProvider.h"
#include "Hollin/Analytics/Boot/DiContainerExtensions.h"
#include "Hollin/Services/EngineServicesInstaller.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "Support/Game/SeededSaves.h"
#include "Support/RuntimeFixture.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/DI/Container.h"
#include "engine/Prefs/PlayerPrefs.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/DataFolder.h"
#include "engine/Storage/SaveWriter.h"
#include "scenes/BootContent.h"

namespace
{
using namespace Hollin::Analytics;
using Hollin::StateMachine::IState;

// Takes the type of the object behind the interface pointer, not IState itself, and drops its
// namespace, which leaves names such as "AdsInstallState" to compare with.
std::string Short(const std::shared_ptr<IState>& state)
{
    return Engine::DI::TypeNames::Unqualified(Engine::DI::RuntimeTypeName(*state));
}

// Reads a channel's whole output file from the analytics folder. A file that can't be opened gives
// an empty text, so the test fails at its search for the event and not here.
std::string ReadAnalyticsFile(const std::string& name)
{
    std::ifstream in(Engine::DataFolder::Root() / "analytics" / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class AnalyticsStartupTests : public Testing::RuntimeFixture
{
protected:
    void TearDown() override
    {
        // Pending saves are written out before the container and the runtime go. The project
        // container is static, so without the reset its bindings would last into the next test.
        Engine::SaveWriter::Shared().Flush();
        Engine::DI::Container::ResetProject();
        RuntimeFixture::TearDown();
    }
};

TEST_F(AnalyticsStartupTests, TheBootCountsTheLaunchFirstAndSendsWhatWasLoggedBeforeTheProvidersStarted)
{
    // These three hold process-wide state, which an earlier test may have left set. They are reset
    // before Start so that the boot runs from its beginning.
    Engine::DI::Container::ResetProject();
    Boot::GameBoot::ResetInitialized();
    Glyphic::AddressablesGlyLoader::GlyphicInitializer::Reset();
    Engine::AssetCatalog::Global().SetDataDirectory(COGFORT_DATA_DIR);
    // A player past the first-launch tutorial, whose start ends in the menu.
    Testing::SaveCompletedTutorials({"FirstEnter"});
    Content::RegisterBootContent();
    Boot::GameStart::Start(false);
    // The machine is resolved once the Bootstrap scene exists, and the handlers below must be
    // added before the install states are reached. Added later, they would miss them.
    ASSERT_TRUE(StepUntil([] { return Engine::SceneManager::Current().FindScene("Bootstrap") != nullptr; }, 10));
    auto& project = Engine::DI::Container::Project();
    auto machine = project.Resolve<Hollin::StateMachine::IStateMachine>();

    // The starting values are the opposite of what is expected at the end, so a handler that never
    // runs fails the test instead of passing it unnoticed.
    int sessionsAtAdsInstall = -1;
    bool cachedAtInstall = false;
    bool quarloStartedAtInstall = true;
    machine->Entering().Add(
        [&](const std::shared_ptr<IState>& state)
        {
            if (Short(state) == "AdsInstallState")
            {
                // Read while the state is still being entered. A value of 1 therefore shows that
                // the launch was counted before the ads install did its own work.
                sessionsAtAdsInstall = Engine::PlayerPrefs::Shared().GetInt(AnalyticsStats::kSessionsCountKey);
            }
        });
    machine->Entered().Add(
        [&](const std::shared_ptr<IState>& state)
        {
            if (Short(state) != "AnalyticsInstallState")
            {
                return;
            }
            // Entered comes after the state has done its install, so the service can be resolved
            // here, while its providers have not started yet.
            auto service = project.Resolve<AnalyticsService>();
            // Logged in the gap between the install and the providers' start. It has to be cached
            // now and turn up in the files later.
            service->AppMetrica().LogEvent(std::make_shared<CustomEventData>("boot_probe"));
            // The service hands out the plain provider interface, while the cache count and the
            // started flag belong to the composite. The cast to a reference throws if the channel
            // is of another type.
            auto& appMetrica = dynamic_cast<CompositeAnalyticsProvider&>(service->AppMetrica());
            cachedAtInstall = appMetrica.CachedCount() == 1;
            quarloStartedAtInstall = dynamic_cast<CompositeAnalyticsProvider&>(service->Quarlo()).IsInitialized();
        });

    ASSERT_TRUE(StepUntil(
        []
        {
            auto* active = Engine::SceneManager::Current().ActiveScene();
            return active != nullptr && active->Name() == "MainMenu";
        },
        400));
    // Gives work still pending when the menu becomes active a few frames to run before the files
    // are read.
    StepFrames(5);

    EXPECT_EQ(sessionsAtAdsInstall, 1) << "the statistics exist before the ads install";
    EXPECT_TRUE(cachedAtInstall);
    EXPECT_FALSE(quarloStartedAtInstall);
    const auto appmetrica = ReadAnalyticsFile("appmetrica.jsonl");
    // The probe itself carries no parameters: the day and session counts are added on its way out.
    // They are numbers in this file and strings in the ByteBrew one below, "0" and "1".
    EXPECT_NE(appmetrica.find(R"({"event":"boot_probe","parameters":{"days_since_reg":0,"session_number":1}})"),
              std::string::npos)
        << appmetrica;
    // Here the day count is part of the key: day 0 gives "days_since_reg_0", with the session
    // number nested under it.
    EXPECT_NE(appmetrica.find(R"({"event":"game_start","parameters":{"days_since_reg_0":{"session_number":1}}})"),
              std::string::npos);
    const auto byteBrew = ReadAnalyticsFile("bytebrew.jsonl");
    EXPECT_NE(byteBrew.find(R"({"event":"boot_probe","parameters":{"days_since_reg":"0","session_number":"1"}})"),
              std::string::npos)
        << byteBrew;
    EXPECT_NE(byteBrew.find(R"("event":"game_start")"), std::string::npos);
    EXPECT_NE(ReadAnalyticsFile("appsflyer.jsonl").find(R"({"call":"start"})"), std::string::npos);
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Log, "ByteBrew Initialized"));
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Log, "Appsflyer Initialized"));
    EXPECT_FALSE(Log->Contains(Engine::LogLevel::Error, ""));
    // Exactly one service component: the boot did not create a second beside the installed one.
    EXPECT_EQ(Engine::Runtime::Instance().FindObjectsOfType<AnalyticsService>().size(), 1u);
}

TEST_F(AnalyticsStartupTests, AServiceAlreadyInALoadedSceneIsUsedWithoutLoadingTheTemplate)
{
    // Has to be in the scene before the lookup, which finds it there by its type.
    auto& existing = Engine::GameObject::Create("Existing", *Scene).AddComponent<AnalyticsService>();
    // No asset provider is bound: a template load would fail.
    auto container = std::make_shared<Engine::DI::Container>();
    Hollin::Services::EngineServicesInstaller(*Runtime).InstallBindings(*container);
    auto found = DiContainerExtensions::InstantiateSingletonFromPath<AnalyticsService>(container, "AnalyticsService");
    // Complete at once, without stepping a frame, because nothing has to be loaded.
    ASSERT_TRUE(found.IsCompletedSuccessfully());
    // Compares addresses, so an equal copy of the component would not pass.
    EXPECT_EQ(found.Result(), &existing);
}
} // namespace
