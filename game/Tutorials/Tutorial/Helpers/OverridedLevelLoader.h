#pragma once

#include <memory>

#include "Core/LevelStarter/GameplayLevelStarter.h"
#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Meta/ILevelConfig.h"
#include "Tutorials/Tutorial/Helpers/TutorialUiLoader.h"
#include "engine/Async/Task.h"
#include "engine/DI/Ctor.h"

namespace Tutorials::Tutorial
{
// Replaces the level that is about to start by another one and brings the tutorial overlay up with it.
class OverridedLevelLoader
{
public:
    using Inject =
        Engine::DI::Ctor<std::shared_ptr<Core::LevelStarter::GameplayLevelStarter>,
                         std::shared_ptr<Hollin::SceneLoading::LoadingScreen>, std::shared_ptr<TutorialUiLoader>>;

    OverridedLevelLoader(std::shared_ptr<Core::LevelStarter::GameplayLevelStarter> levelStarter,
                         std::shared_ptr<Hollin::SceneLoading::LoadingScreen> loadingScreen,
                         std::shared_ptr<TutorialUiLoader> uiLoader);

    // Called from a level-start handler, it cancels the start being decided and starts levelConfig instead.
    Engine::Task<> CancelCurrentAndLoadNew(std::shared_ptr<const Meta::ILevelConfig> levelConfig);

private:
    std::shared_ptr<Core::LevelStarter::GameplayLevelStarter> _levelStarter;
    std::shared_ptr<Hollin::SceneLoading::LoadingScreen> _loadingScreen;
    std::shared_ptr<TutorialUiLoader> _uiLoader;
};
} // namespace Tutorials::Tutorial
