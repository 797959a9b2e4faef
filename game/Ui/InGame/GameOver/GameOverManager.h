/*
 * Listens to both ends of a level: the start supplies the config whose rewards the end pays out.
 * Construct must run before a level ends, since the economy service is used without a null check,
 * while the screens and the popup manager are checked and may be missing.
 */
#pragma once

#include <memory>

#include "Core/GameLoop/ILevelEndListener.h"
#include "Core/GameLoop/ILevelStartListener.h"
#include "Hollin/Economy/EconomyService.h"
#include "Hollin/Ui/PopupManager/PopUpManager.h"
#include "Ui/InGame/GameOver/GameOverScreen.h"
#include "engine/Async/Task.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Ui::InGame
{
// Pays a won or lost level's rewards and shows the matching result screen with what was paid.
class GameOverManager : public Engine::DI::Injectable<GameOverManager>,
                        public Core::GameLoop::ILevelStartListener,
                        public Core::GameLoop::ILevelEndListener
{
public:
    static constexpr const char* kPlacement = "GameOver";

    void Construct(std::shared_ptr<Hollin::Ui::PopUpManager> popUpManager,
                   std::shared_ptr<Hollin::Economy::EconomyService> economy)
    {
        // Stored from the raw pointer, so unlike the economy service it is not kept through shared
        // ownership.
        _popUpManager = popUpManager.get();
        _economy = std::move(economy);
    }
    void Setup(GameOverScreen* win, GameOverScreen* lose)
    {
        _win = win;
        _lose = lose;
    }

    [[nodiscard]] int Order() const override { return 10; }
    void OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig) override;
    void OnGameOver(Core::GameLoop::LevelEndResult result) override;

private:
    Engine::Task<> ShowResult(Core::GameLoop::LevelEndResult result);

    Engine::Ref<GameOverScreen> _win;
    Engine::Ref<GameOverScreen> _lose;
    Engine::Ref<Hollin::Ui::PopUpManager> _popUpManager;
    std::shared_ptr<Hollin::Economy::EconomyService> _economy;
    // Replaced at every level start; while it is null a finished level pays an empty list.
    std::shared_ptr<const Meta::ILevelConfig> _levelConfig;
};
} // namespace Ui::InGame
