/*
 * Declares the leave button with the services injected into it, the popup template it shows and
 * three events that report how the question went. A click raises MainMenuClicked, and the answer
 * then raises either Abandoned or Returned.
 */
#pragma once

#include <memory>

#include "Core/GameLoop/GameplayStatePublisher.h"
#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "Hollin/Ui/PopupManager/PopUpManager.h"
#include "Hollin/Ui/PopupManager/PopupTemplate.h"
#include "Hollin/Utils/UI/ClickableButton.h"
#include "Ui/ConfirmPopup/ConfirmPopup.h"
#include "engine/Async/Task.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Events/Event.h"

namespace Ui::ConfirmPopup
{
// The in-level leave button: asks first; leaving gives the level up as abandoned on the way to the menu.
class AbandonGameButton : public Engine::DI::Injectable<AbandonGameButton, Hollin::Utils::ClickableButton>
{
public:
    void Construct(std::shared_ptr<Hollin::Ui::PopUpManager> popUpManager,
                   std::shared_ptr<Hollin::StateMachine::IStateMachine> stateMachine,
                   std::shared_ptr<Hollin::SceneLoading::LoadingScreen> loadingScreen,
                   std::shared_ptr<Core::GameLoop::GameplayStatePublisher> gameplayStatePublisher);
    // Must be set before the first click, since OnClicked hands this template to the popup
    // manager.
    void SetConfirmPopup(Hollin::Ui::PopupTemplate<ConfirmPopup> confirmPopup)
    {
        _confirmPopup = std::move(confirmPopup);
    }

    Engine::Event<> MainMenuClicked;
    // Raised on acceptance, before the loading screen is shown and before the result is published.
    Engine::Event<> Abandoned;
    Engine::Event<> Returned;

protected:
    void OnClicked() override;

private:
    // Static, with the reference taken by value, so the coroutine keeps its own copy and does not
    // depend on this.
    static Engine::Task<> LeaveLevel(Engine::Ref<AbandonGameButton> self);

    Hollin::Ui::PopupTemplate<ConfirmPopup> _confirmPopup;
    // Does not keep the manager alive.
    Engine::Ref<Hollin::Ui::PopUpManager> _popUpManager;
    std::shared_ptr<Hollin::StateMachine::IStateMachine> _stateMachine;
    std::shared_ptr<Hollin::SceneLoading::LoadingScreen> _loadingScreen;
    std::shared_ptr<Core::GameLoop::GameplayStatePublisher> _gameplayStatePublisher;
};
} // namespace Ui::ConfirmPopup
