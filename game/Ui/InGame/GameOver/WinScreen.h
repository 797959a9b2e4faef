/*
 * Prepares its buttons at level start, remembers the rewards when shown, and leaves the rest to
 * coroutines started by the clicks. Construct must run before the first level start, which reads
 * the base stats unchecked, and Setup before Awake, which attaches the click handlers. The widgets
 * themselves are checked at each use and may be null.
 */
#pragma once

#include <memory>

#include "Core/GameLoop/ILevelStartListener.h"
#include "Core/LevelStarter/GameplayLevelStarter.h"
#include "Core/ResultChecker/GameplayResultWriter.h"
#include "Hollin/Economy/EconomyService.h"
#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "Meta/BaseStats.h"
#include "Meta/ILevelConfig.h"
#include "Ui/InGame/GameOver/GameOverScreen.h"
#include "engine/Async/Task.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Routines/Routine.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

namespace Ui::InGame
{
// The win screen: collect goes back to the menu; from the unlock level on a rewarded video pays the rewards again.
class WinScreen : public Engine::DI::Injectable<WinScreen, GameOverScreen>, public Core::GameLoop::ILevelStartListener
{
public:
    // How long the doubled amounts stay visible before the return to the menu begins.
    static constexpr float kDoubleShowSeconds = 0.8f;

    void Construct(std::shared_ptr<Core::ResultChecker::GameplayResultWriter> resultWriter,
                   std::shared_ptr<Core::LevelStarter::GameplayLevelStarter> levelStarter,
                   std::shared_ptr<Hollin::Economy::EconomyService> economy,
                   std::shared_ptr<Hollin::SceneLoading::LoadingScreen> loadingScreen,
                   std::shared_ptr<Hollin::StateMachine::IStateMachine> stateMachine,
                   std::shared_ptr<Meta::BaseStats> baseStats);
    void Setup(Engine::Button* buttonCollect, Engine::Button* buttonCollectX2, Engine::Image* rvIcon,
               Engine::RectTransform* collectRoot)
    {
        _buttonCollect = buttonCollect;
        _buttonCollectX2 = buttonCollectX2;
        _rvIcon = rvIcon;
        _collectRoot = collectRoot;
    }

    // The same start event reaches GameOverManager with order 10 and LoseScreen with 99999.
    [[nodiscard]] int Order() const override { return 0; }
    void OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig) override;
    // Stores the list before the base class displays it, so the double can grant exactly what was
    // shown.
    void Show(const Hollin::Economy::ProductList& rewards) override;

    // The double grant without a video.
    void CollectX2Free();
    // Hides the icon only; a click on the double button still goes through the video purchase.
    void DisableRvView();

    [[nodiscard]] Engine::Button* ButtonCollect() const { return _buttonCollect.Get(); }
    [[nodiscard]] Engine::Button* ButtonX2() const { return _buttonCollectX2.Get(); }
    [[nodiscard]] Engine::RectTransform* CollectRoot() const { return _collectRoot.Get(); }

protected:
    void Awake() override;

private:
    void OnCollectClicked();
    void OnCollectX2Clicked();
    // The common end of both ways out, called directly by plain collect and by DoubleSequence
    // after its wait.
    Engine::Task<> BackToMenu();
    Engine::Task<> BuyDouble();
    Engine::Task<> CollectDoubleFree();
    // Started only after a successful second grant, since it shows the doubled amounts without
    // checking anything itself.
    Engine::Routine DoubleSequence();
    // Used whenever the double button is hidden, so that collect stands alone in the middle. Only
    // x changes.
    void CentreCollect();

    Engine::Ref<Engine::Button> _buttonCollect;
    Engine::Ref<Engine::Button> _buttonCollectX2;
    Engine::Ref<Engine::Image> _rvIcon;
    Engine::Ref<Engine::RectTransform> _collectRoot;
    std::shared_ptr<Core::ResultChecker::GameplayResultWriter> _resultWriter;
    std::shared_ptr<Core::LevelStarter::GameplayLevelStarter> _levelStarter;
    std::shared_ptr<Hollin::Economy::EconomyService> _economy;
    std::shared_ptr<Hollin::SceneLoading::LoadingScreen> _loadingScreen;
    std::shared_ptr<Hollin::StateMachine::IStateMachine> _stateMachine;
    // Supplies the first level at which the double is offered.
    std::shared_ptr<Meta::BaseStats> _baseStats;
    // The list last passed to Show. It holds single amounts throughout, even while the screen
    // displays them doubled.
    Hollin::Economy::ProductList _rewards;
    // Supplies the level number sent with the video's analytics; null is sent as 0.
    std::shared_ptr<const Meta::ILevelConfig> _levelConfig;
};
} // namespace Ui::InGame
