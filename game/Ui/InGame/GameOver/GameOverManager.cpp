/*
 * Turns a finished level into a paid and displayed result. The level start stores the config and
 * hides both screens. The level end launches a coroutine that reads the rewards from that config,
 * collects them with the raycast block up, closes open popups and then shows the screen for the
 * outcome.
 */
#include "Ui/InGame/GameOver/GameOverManager.h"

#include <exception>

#include "Hollin/Utils/UI/SimpleRaycastBlock.h"
#include "Meta/ILevelConfig.h"
#include "engine/Core/GameObject.h"
#include "engine/Log/Log.h"

namespace Ui::InGame
{
namespace
{
void ShowBlocker(bool show)
{
    if (auto* block = Hollin::Utils::SimpleRaycastBlock::Instance())
    {
        show ? block->Show() : block->Hide();
    }
}
} // namespace

void GameOverManager::OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig)
{
    // Kept because the end event brings only the result; ShowResult reads the rewards from here.
    _levelConfig = levelConfig;
    for (auto* screen : {_win.Get(), _lose.Get()})
    {
        if (screen != nullptr)
        {
            screen->GetGameObject().SetActive(false);
        }
    }
}

void GameOverManager::OnGameOver(Core::GameLoop::LevelEndResult result)
{
    ShowResult(result).Forget();
}

Engine::Task<> GameOverManager::ShowResult(Core::GameLoop::LevelEndResult result)
{
    using Core::GameLoop::LevelEndResult;
    // Other results pay nothing and show no screen.
    if (result != LevelEndResult::Win && result != LevelEndResult::Lose)
    {
        co_return;
    }
    const bool isWin = result == LevelEndResult::Win;
    // Stays empty without a config, and Collect then runs on the empty list.
    Hollin::Economy::ProductList products;
    if (_levelConfig)
    {
        products = _levelConfig->Rewards().GetRewards(isWin);
    }

    ShowBlocker(true);
    Hollin::Economy::ProductList received;
    try
    {
        auto collect =
            _economy->Collect(products, kPlacement, nullptr, true, Hollin::Economy::ResourceAddMode::Default);
        auto transaction = co_await collect;
        received = transaction->Received();
    }
    catch (const std::exception& e)
    {
        // Never leave the screen blocked: the result screen still comes, with nothing listed.
        Engine::Log::ErrorF("Failed To Collect Level Rewards: {}", e.what());
    }
    // Reached after a payment and after a caught std::exception alike, because the handler does
    // not rethrow.
    ShowBlocker(false);

    if (auto* popups = _popUpManager.Get())
    {
        popups->CloseAllPopups();
    }
    if (auto* screen = (isWin ? _win : _lose).Get())
    {
        screen->Show(received);
    }
}
} // namespace Ui::InGame
