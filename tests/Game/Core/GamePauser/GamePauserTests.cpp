/*
 * Checks that the game pauser keeps its flag, tells the user input and raises its event on each
 * call, and that components can drive it by being shown and hidden. The fixture wires the real
 * installer into a container with an input that records its notifications, and collects the raised
 * values beside it. The pause is a plain flag and not a count of those who asked for it, which the
 * test with two objects makes visible.
 */
#include "Core/GamePauser/GamePauser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Core/GamePauser/GamePauserInstaller.h"
#include "Core/GamePauser/OnDisableUnPause.h"
#include "Core/GamePauser/OnEnablePause.h"
#include "Core/Input/PauseableUserInput.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/DI/Container.h"

namespace
{
using Core::GamePauser::IGamePauser;
using ::testing::ElementsAre;

// Counts what the pauser tells the input.
class CountingInput : public Core::Input::PauseableUserInput
{
public:
    void OnPaused() override
    {
        // Records the call and then passes it on, so the input still goes through its normal pause
        // handling.
        Calls.push_back("paused");
        PauseableUserInput::OnPaused();
    }
    void OnUnPaused() override
    {
        Calls.push_back("unpaused");
        PauseableUserInput::OnUnPaused();
    }
    std::vector<std::string> Calls;
};

class GamePauserTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        _container = std::make_shared<Engine::DI::Container>(nullptr, "Gameplay");
        _container->Bind<CountingInput>().As<Core::Input::IUserInput>();
        Core::GamePauser::GamePauserInstaller::Install(*_container);
        _pauser = _container->Resolve<IGamePauser>();
        // This has to be the instance the pauser was given, otherwise Calls would stay empty in
        // the tests.
        _input = _container->Resolve<CountingInput>();
        _pauser->Paused().Add([this](bool value) { _raised.push_back(value); });
    }

    Engine::GameObject& AddPausingObject(const std::string& name)
    {
        auto& object = Engine::GameObject::Create(name);
        // Switched off before the components are added, so they are first enabled by a later
        // SetActive(true), when the container has already supplied the pauser. Nothing is raised
        // while the object is being built.
        object.SetActive(false);
        _container->AddComponent<Core::GamePauser::OnEnablePause>(object);
        _container->AddComponent<Core::GamePauser::OnDisableUnPause>(object);
        return object;
    }

    std::shared_ptr<Engine::DI::Container> _container;
    std::shared_ptr<IGamePauser> _pauser;
    std::shared_ptr<CountingInput> _input;
    std::vector<bool> _raised;
};

TEST_F(GamePauserTests, EveryCallSetsTheFlagTellsTheInputAndRaisesAlsoWithoutChange)
{
    EXPECT_FALSE(_pauser->IsPaused());
    _pauser->Pause(true);
    _pauser->Pause(true);
    EXPECT_TRUE(_pauser->IsPaused());
    EXPECT_FALSE(_input->GetKey(Engine::KeyCode::Space));
    _pauser->Pause(false);

    EXPECT_FALSE(_pauser->IsPaused());
    EXPECT_THAT(_input->Calls, ElementsAre("paused", "paused", "unpaused"));
    // The repeated Pause(true) is raised again, so a subscriber must cope with receiving the same
    // value twice.
    EXPECT_THAT(_raised, ElementsAre(true, true, false));
}

TEST_F(GamePauserTests, PausingObjectsPauseWhileShownAndTheFirstHiddenResumes)
{
    auto& first = AddPausingObject("first");
    auto& second = AddPausingObject("second");
    EXPECT_FALSE(_pauser->IsPaused());

    first.SetActive(true);
    second.SetActive(true);
    EXPECT_TRUE(_pauser->IsPaused());
    // One hidden object is enough to resume, although the second is still shown.
    first.SetActive(false);

    EXPECT_FALSE(_pauser->IsPaused());
    EXPECT_TRUE(second.ActiveInHierarchy());
    EXPECT_THAT(_raised, ElementsAre(true, true, false));
}

TEST_F(GamePauserTests, PausingObjectEnabledBeforeInjectionPausesNothing)
{
    auto& object = Engine::GameObject::Create("early");
    // Added directly and not through the container, the component is enabled on an active object
    // without a pauser. It has to get through that quietly.
    object.AddComponent<Core::GamePauser::OnEnablePause>();

    EXPECT_FALSE(_pauser->IsPaused());
    EXPECT_TRUE(_raised.empty());
}
} // namespace
