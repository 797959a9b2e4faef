#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Game/Hollin/SceneLoading/FakeSceneLoader.h"
#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Hollin/SceneLoading/SceneNames.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "Meta/ITutorialsMeta.h"
#include "Support/Game/TestLoadingScreenView.h"
#include "engine/Core/GameObject.h"

namespace Testing
{
// A state machine whose events the test raises itself.
class FakeStateMachine : public Hollin::StateMachine::IStateMachine
{
public:
    [[nodiscard]] StateEventView Entering() override { return _entering; }
    [[nodiscard]] StateEventView Entered() override { return _entered; }
    [[nodiscard]] std::shared_ptr<Hollin::StateMachine::IState> CurrentState() const override { return Current; }

    // Raises Entering and Entered for a new state of that class (made current when it is a root state).
    template <class TState> std::shared_ptr<TState> Pass(bool makeCurrent = true)
    {
        auto state = std::make_shared<TState>();
        if (makeCurrent)
        {
            Current = state;
        }
        _entering.Raise(state);
        _entered.Raise(state);
        return state;
    }

    void RaiseEntering(const std::shared_ptr<Hollin::StateMachine::IState>& state) { _entering.Raise(state); }

    std::shared_ptr<Hollin::StateMachine::IState> Current;

protected:
    Engine::Task<> EnterState(Hollin::StateMachine::StateRequest /*request*/, EnterAction /*enter*/) override
    {
        return Engine::CompletedTask();
    }

private:
    StateEvent _entering;
    StateEvent _entered;
};

// Texts for every step of every tutorial but "NoTexts".
class FakeTutorialsMeta : public Meta::ITutorialsMeta
{
public:
    [[nodiscard]] Meta::TutorialStepMeta GetStepMeta(std::string_view tutorialId, int stepNumber) const override
    {
        if (tutorialId == "NoTexts")
        {
            throw std::out_of_range("no texts");
        }
        return {stepNumber, std::string(tutorialId) + " " + std::to_string(stepNumber), "Bot", "talking"};
    }
};

// A scene loader that builds an empty overlay scene and a default loading screen with short clips.
inline std::shared_ptr<FakeSceneLoader> MakeTutorialSceneLoader()
{
    auto loader = std::make_shared<FakeSceneLoader>();
    loader->Builders[Hollin::SceneLoading::SceneNames::TutorialUi] = [](Engine::Scene&) {};
    loader->Builders["LoadingScreen Default"] = [](Engine::Scene& scene) { AddTestLoadingScreenView(scene, 0.05f); };
    return loader;
}
} // namespace Testing
