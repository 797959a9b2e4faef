#pragma once

#include <memory>

#include "Core/LevelStarter/BeforeLevelStartPayload.h"
#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "Progress/ILevelsProgress.h"
#include "engine/Async/Task.h"
#include "engine/DI/Ctor.h"
#include "engine/Events/Event.h"

namespace Core::LevelStarter
{
// The one way into a level: the play buttons start the selected level, the tutorials a level of their own.
class GameplayLevelStarter
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Progress::ILevelsProgress>,
                                    std::shared_ptr<Hollin::SceneLoading::LoadingScreen>,
                                    std::shared_ptr<Hollin::StateMachine::IStateMachine>>;

    GameplayLevelStarter(std::shared_ptr<Progress::ILevelsProgress> levelsProgress,
                         std::shared_ptr<Hollin::SceneLoading::LoadingScreen> loadingScreen,
                         std::shared_ptr<Hollin::StateMachine::IStateMachine> stateMachine);

    // Raised at the start of every level start; handlers read (and may cancel) BeforeLevelStartPayload.
    Engine::Event<> BeforeStartingLevel;
    // The payload of the most recent start; never empty.
    [[nodiscard]] const std::shared_ptr<BeforeLevelStartPayload>& GetBeforeLevelStartPayload() const
    {
        return _beforeLevelStartPayload;
    }

    void StartSelectedLevel(bool showLoading);
    // Returns at the start's first wait. A start asked for while another one that passed its cancellation check is
    // still under way is ignored, so a double tap cannot load the gameplay scenes twice.
    void StartLevel(std::shared_ptr<const Meta::ILevelConfig> levelConfig, bool showLoading);
    // True from a start's cancellation check until its gameplay root state has been entered.
    [[nodiscard]] bool IsStarting() const { return _isStarting; }

private:
    Engine::Task<> RunStart(std::shared_ptr<const Meta::ILevelConfig> levelConfig, bool showLoading);
    [[nodiscard]] bool CheckLevelForCancellation(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig);

    std::shared_ptr<Progress::ILevelsProgress> _levelsProgress;
    std::shared_ptr<Hollin::SceneLoading::LoadingScreen> _loadingScreen;
    std::shared_ptr<Hollin::StateMachine::IStateMachine> _stateMachine;
    std::shared_ptr<BeforeLevelStartPayload> _beforeLevelStartPayload;
    bool _isStarting = false;
};
} // namespace Core::LevelStarter
