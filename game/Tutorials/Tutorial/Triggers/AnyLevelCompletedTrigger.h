#pragma once

#include <functional>
#include <memory>

#include "Core/GameLoop/ILevelEndListener.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "Tutorials/Tutorial/Triggers/BaseTutorialTrigger.h"
#include "engine/DI/Ctor.h"
#include "engine/Events/Subscription.h"

namespace Tutorials::Tutorial
{
// Fires each time a level is won. It joins every level's listener bus: at the install of the "Gameplay"
// container it binds one result listener there (one per container, whichever level-won trigger comes first).
class AnyLevelCompletedTrigger : public BaseTutorialTrigger
{
public:
    // The level-end listener bound into the gameplay container.
    class SimpleResultListener final : public Core::GameLoop::ILevelEndListener
    {
    public:
        SimpleResultListener(std::function<void()> onTriggered, Core::GameLoop::LevelEndResult targetResult)
            : _onTriggered(std::move(onTriggered)), _targetResult(targetResult)
        {
        }
        [[nodiscard]] int Order() const override { return 99999; }
        void OnGameOver(Core::GameLoop::LevelEndResult result) override
        {
            if (result == _targetResult && _onTriggered)
            {
                _onTriggered();
            }
        }

    private:
        std::function<void()> _onTriggered;
        Core::GameLoop::LevelEndResult _targetResult;
    };

    using Inject = Engine::DI::Ctor<std::shared_ptr<Hollin::StateMachine::IStateMachine>>;

    explicit AnyLevelCompletedTrigger(std::shared_ptr<Hollin::StateMachine::IStateMachine> stateMachine);
    ~AnyLevelCompletedTrigger() override;

    void SubscribeForEvents() override;
    void Dispose() override;

protected:
    virtual void TryTrigger() { Raise(); }

private:
    void OnEntering(const std::shared_ptr<Hollin::StateMachine::IState>& state);

    std::shared_ptr<Hollin::StateMachine::IStateMachine> _stateMachine;
    Engine::Subscription _subscription;
    // Lets a listener bound into a longer-lived gameplay container outlive this trigger safely.
    std::shared_ptr<AnyLevelCompletedTrigger*> _self;
};

// A level-won trigger for one level, which never fires: the level number is kept but not consulted.
class LevelCompletedTrigger final : public AnyLevelCompletedTrigger
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Hollin::StateMachine::IStateMachine>, int>;

    LevelCompletedTrigger(std::shared_ptr<Hollin::StateMachine::IStateMachine> stateMachine, int levelNumber)
        : AnyLevelCompletedTrigger(std::move(stateMachine)), _levelNumber(levelNumber)
    {
    }
    [[nodiscard]] int LevelNumber() const { return _levelNumber; }

protected:
    void TryTrigger() override {}

private:
    int _levelNumber;
};
} // namespace Tutorials::Tutorial
