/*
 * Runs the win screen's two ways out. Plain collect returns to the menu straight away. The double
 * grants the rewards kept by Show once more, for a rewarded video or free, and on success
 * DoubleSequence redraws them at twice their amounts, waits, and takes the same way back. The
 * level start decides whether the double button is offered at all.
 */
#include "Ui/InGame/GameOver/WinScreen.h"

#include "Hollin/Economy/RewardedVideo.h"
#include "Hollin/SceneLoading/LoadingScreenType.h"
#include "Hollin/Utils/UI/SimpleRaycastBlock.h"
#include "Ui/Menu/States/MainMenuRootState.h"
#include "engine/Core/GameObject.h"
#include "engine/Routines/Wait.h"

namespace Ui::InGame
{
namespace
{
constexpr const char* kPlacement = "WinScreen";
constexpr const char* kVideoType = "RewardX2";

void ShowBlocker(bool show)
{
    if (auto* block = Hollin::Utils::SimpleRaycastBlock::Instance())
    {
        show ? block->Show() : block->Hide();
    }
}
} // namespace

void WinScreen::Construct(std::shared_ptr<Core::ResultChecker::GameplayResultWriter> resultWriter,
                          std::shared_ptr<Core::LevelStarter::GameplayLevelStarter> levelStarter,
                          std::shared_ptr<Hollin::Economy::EconomyService> economy,
                          std::shared_ptr<Hollin::SceneLoading::LoadingScreen> loadingScreen,
                          std::shared_ptr<Hollin::StateMachine::IStateMachine> stateMachine,
                          std::shared_ptr<Meta::BaseStats> baseStats)
{
    _resultWriter = std::move(resultWriter);
    _levelStarter = std::move(levelStarter);
    _economy = std::move(economy);
    _loadingScreen = std::move(loadingScreen);
    _stateMachine = std::move(stateMachine);
    _baseStats = std::move(baseStats);
}

void WinScreen::Awake()
{
    // Handlers go on the buttons known at this moment, so Setup must come before Awake; either
    // button may be missing.
    if (auto* collect = _buttonCollect.Get())
    {
        collect->OnClick().Add(this, &WinScreen::OnCollectClicked);
    }
    if (auto* x2 = _buttonCollectX2.Get())
    {
        x2->OnClick().Add(this, &WinScreen::OnCollectX2Clicked);
    }
}

void WinScreen::OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig)
{
    _levelConfig = levelConfig;
    auto* x2 = _buttonCollectX2.Get();
    if (x2 != nullptr)
    {
        // Switched on first, because an earlier level or DoubleSequence may have left it hidden.
        x2->GetGameObject().SetActive(true);
    }
    // No config counts as level 0. With an unlock level of 5, levels 0 to 4 hide the button and
    // level 5 keeps it.
    const int number = levelConfig ? levelConfig->Base().Number() : 0;
    if (number < _baseStats->GameOverX2LevelUnlock())
    {
        if (x2 != nullptr)
        {
            x2->GetGameObject().SetActive(false);
        }
        CentreCollect();
    }
}

void WinScreen::Show(const Hollin::Economy::ProductList& rewards)
{
    // Kept for the second grant and for the doubled display, both of which happen after this call
    // has returned.
    _rewards = rewards;
    GameOverScreen::Show(rewards);
}

void WinScreen::CollectX2Free()
{
    CollectDoubleFree().Forget();
}

void WinScreen::DisableRvView()
{
    if (auto* icon = _rvIcon.Get())
    {
        icon->GetGameObject().SetActive(false);
    }
}

void WinScreen::OnCollectClicked()
{
    BackToMenu().Forget();
}

void WinScreen::OnCollectX2Clicked()
{
    BuyDouble().Forget();
}

void WinScreen::CentreCollect()
{
    if (auto* root = _collectRoot.Get())
    {
        root->SetAnchoredPosition({0.0f, root->AnchoredPosition().y});
    }
}

Engine::Task<> WinScreen::BackToMenu()
{
    // Awaited before the blocker is lowered, so a block raised by DoubleSequence holds until the
    // loading screen's show has completed.
    co_await _loadingScreen->ShowAsync(Hollin::SceneLoading::LoadingScreenType::Default, false);
    ShowBlocker(false);
    co_await _stateMachine->Enter<Ui::Menu::MainMenuRootState>();
}

Engine::Task<> WinScreen::BuyDouble()
{
    nlohmann::ordered_json analytics = nlohmann::ordered_json::object();
    analytics["user_level"] = _levelConfig ? _levelConfig->Base().Number() : 0;
    auto video = std::make_shared<Hollin::Economy::RewardedVideo>(kPlacement, kVideoType,
                                                                  nlohmann::ordered_json::object(), analytics);
    Hollin::Economy::ProductSource source(
        video->Name(), kPlacement, std::make_shared<Hollin::Utils::ObjectDictionary>(video->QuarloAdditionalData));
    // The video takes the place of a price: it is the only thing spent for the rewards.
    Hollin::Economy::ProductList toSpend{video};
    // Grants the single amounts, not doubled ones, because GameOverManager has already collected
    // them once: 100 received before plus 100 here makes the 200 shown.
    auto purchase = _economy->BuyProductAsync(std::move(toSpend), _rewards, std::move(source),
                                              Hollin::Economy::ResourceAddMode::Force);
    auto transaction = co_await purchase;
    // The purchase may outlast the screen, so the routine starts only while it is alive. Without
    // success nothing changes and both buttons stay usable.
    if (transaction->Success() && IsAlive())
    {
        StartRoutine(DoubleSequence());
    }
}

Engine::Task<> WinScreen::CollectDoubleFree()
{
    // The same second grant as BuyDouble, with no video to spend.
    auto collect = _economy->Collect(_rewards, kPlacement, nullptr, true, Hollin::Economy::ResourceAddMode::Force);
    auto transaction = co_await collect;
    if (transaction->Success() && IsAlive())
    {
        StartRoutine(DoubleSequence());
    }
}

Engine::Routine WinScreen::DoubleSequence()
{
    CentreCollect();
    if (auto* x2 = _buttonCollectX2.Get())
    {
        x2->GetGameObject().SetActive(false);
    }
    co_yield Engine::Wait::Frame{};
    // Keeps input blocked while the doubled amounts are on show; BackToMenu lowers the blocker
    // again.
    ShowBlocker(true);
    if (auto* root = _rewardsRoot.Get())
    {
        // The 2 affects the display only; the second payment is complete by now.
        root->Show(_rewards, 2);
    }
    co_yield Engine::Wait::Seconds{kDoubleShowSeconds};
    BackToMenu().Forget();
}
} // namespace Ui::InGame
