#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/GameLoop/GameplayStatePublisher.h"
#include "Core/LevelStarter/GameplayLevelStarter.h"
#include "Hollin/AudioService/EmptyAudioSettings.h"
#include "Hollin/Economy/EconomyService.h"
#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Hollin/StateMachine/SubStateMachine.h"
#include "Progress/UnitsProgress.h"
#include "Progress/Wallet.h"
#include "Support/Game/FakeLevelsProgress.h"
#include "Support/Game/FakeTalentsProgress.h"
#include "Support/Game/IdleTutorialsService.h"
#include "Support/Game/RecordingAnalytics.h"
#include "Support/Game/RecordingLevelListeners.h"
#include "Support/Game/ScriptedVideoManager.h"
#include "Support/Game/SilentAudioService.h"
#include "Support/Game/TestLevels.h"
#include "Support/RuntimeFixture.h"
#include "Ui/Configs/CurrenciesViewConfig.h"
#include "Ui/Configs/RewardViewsConfig.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Core/Scene.h"
#include "engine/DI/Container.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Scenes/SceneRegistry.h"

namespace Testing
{
// The project container as the boot leaves it for a level (state machine, scene loading, spawner, level starter,
// vibrations, a silent audio service, the built unit, base-stat and gear tables, the unit skins, reward icons and
// gear looks) over in-memory level progress and fixed talents, an economy over the real currency and unit tables
// (saved records in memory, rewarded videos scripted by the test), the popup registry and the interface's reward
// views, with the gameplay and loading-screen scenes registered. Every
// state the machine enters is journaled by its class name, and a recording level listener is bound into each
// level's "Gameplay" container the way the tutorials bind theirs.
class LevelFlowFixture : public RuntimeFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    void LoadViewConfigs();
    void MakeEconomy();

    // The level progress the project container binds; tests may replace it before SetUp runs.
    virtual std::shared_ptr<Progress::ILevelsProgress> LevelsProgress() { return Progress; }

    [[nodiscard]] static Engine::Scene* LoadedScene(const std::string& name)
    {
        return Engine::SceneManager::Current().FindScene(name);
    }
    [[nodiscard]] static std::shared_ptr<Engine::DI::Container> SceneContainer(const std::string& name)
    {
        auto* scene = LoadedScene(name);
        return scene != nullptr ? scene->GetAttachment<Engine::DI::Container>() : nullptr;
    }
    [[nodiscard]] static std::shared_ptr<Core::GameLoop::GameplayStatePublisher> Publisher()
    {
        auto container = SceneContainer("Gameplay");
        return container ? container->TryResolve<Core::GameLoop::GameplayStatePublisher>() : nullptr;
    }
    // Steps until the running level has published its first Prepare.
    bool StepUntilLevelRuns(int maxFrames = 600);

    std::shared_ptr<FakeLevelsProgress> Progress = std::make_shared<FakeLevelsProgress>();
    std::shared_ptr<FakeTalentsProgress> Talents = std::make_shared<FakeTalentsProgress>();
    std::shared_ptr<SilentAudioService> Audio = std::make_shared<SilentAudioService>();
    std::shared_ptr<Hollin::AudioService::EmptyAudioSettings> AudioSettings =
        std::make_shared<Hollin::AudioService::EmptyAudioSettings>();
    // The interface's analytics senders and tutorial-aware widgets need these; a test may unbind them for its own.
    std::shared_ptr<RecordingAnalytics> Analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<IdleTutorialsService> TutorialsService = std::make_shared<IdleTutorialsService>();
    std::shared_ptr<Hollin::StateMachine::SubStateMachine> Machine;
    std::shared_ptr<Core::LevelStarter::GameplayLevelStarter> Starter;
    std::shared_ptr<Hollin::SceneLoading::LoadingScreen> Loading;
    std::vector<std::string> Journal;
    std::shared_ptr<ListenerLog> Listened = std::make_shared<ListenerLog>();
    std::shared_ptr<Progress::Wallet> Wallet;
    std::shared_ptr<Progress::UnitsProgress> Units;
    std::shared_ptr<ScriptedVideoManager> Videos = std::make_shared<ScriptedVideoManager>();
    std::shared_ptr<Hollin::Economy::EconomyService> Economy;
    std::shared_ptr<Ui::Configs::RewardViewsConfig> RewardViews;
    std::shared_ptr<Ui::Configs::CurrenciesViewConfig> CurrencyIcons;

private:
    Engine::AssetCatalog _catalog;
};
} // namespace Testing
