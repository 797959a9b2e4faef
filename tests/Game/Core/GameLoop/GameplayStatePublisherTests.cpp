/*
 * Checks how GameplayStatePublisher finds, orders and calls its listeners. They come from three
 * sources: components in the scenes, lists given to the constructor or by the container, and later
 * Register calls. The tests write all calls to one shared log, so its order is the call order.
 * Further cases cover the stage info kept between publications, listeners that throw, and
 * listeners that publish again from inside a call.
 */
#include "Core/GameLoop/GameplayStatePublisher.h"

#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Support/Game/RecordingLevelListeners.h"
#include "Support/Game/TestLevels.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/DI/Container.h"

namespace
{
using Core::GameLoop::GameplayStage;
using Core::GameLoop::GameplayStatePublisher;
using Core::GameLoop::ILevelEndListener;
using Core::GameLoop::ILevelStartListener;
using Core::GameLoop::IStageStartListener;
using Core::GameLoop::LevelEndResult;
using ::testing::ElementsAre;
using Testing::ListenerLog;
using Testing::RecordingLevelListener;
using Testing::RecordingLevelListenerComponent;

class GameplayStatePublisherTests : public Testing::RuntimeFixture
{
protected:
    // Makes an active object with an enabled listener that writes to the shared log. Tests that
    // need it inactive, disabled or destroyed change it afterwards through the returned reference.
    RecordingLevelListenerComponent& AddSceneListener(const std::string& name, int order)
    {
        auto& object = Engine::GameObject::Create(name);
        auto& listener = object.AddComponent<RecordingLevelListenerComponent>();
        listener.Setup(name, order, Log_);
        return listener;
    }
    std::shared_ptr<RecordingLevelListener> MakePlain(const std::string& name, int order)
    {
        return std::make_shared<RecordingLevelListener>(name, order, Log_);
    }

    std::shared_ptr<ListenerLog> Log_ = std::make_shared<ListenerLog>();
};

TEST_F(GameplayStatePublisherTests, GathersSceneThenInjectedThenRegisteredSortedStablyByOrder)
{
    AddSceneListener("sceneLate", 50);
    AddSceneListener("sceneA", 0);
    // An inactive object and a disabled component are still called: neither state takes a listener
    // out of the search.
    auto& inactive = AddSceneListener("inactive", 0);
    inactive.GetGameObject().SetActive(false);
    auto& disabled = AddSceneListener("disabled", -10);
    disabled.SetEnabled(false);
    auto injected = MakePlain("injected", 0);
    auto injectedEarly = MakePlain("injectedEarly", -20);
    GameplayStatePublisher publisher({injected, injectedEarly}, {}, {});
    publisher.Register(std::static_pointer_cast<ILevelStartListener>(MakePlain("registered", 0)));

    publisher.PublishStart(Testing::MakeTestLevel(4, 1));

    // The order value decides first: -20, -10, the zeros, then 50. Among the four zeros the sort
    // keeps the gathering order, so the scene's two come first, then the injected one, then the
    // registered one.
    EXPECT_THAT(*Log_, ElementsAre("injectedEarly start 4", "disabled start 4", "sceneA start 4", "inactive start 4",
                                   "injected start 4", "registered start 4", "sceneLate start 4"));
}

TEST_F(GameplayStatePublisherTests, ListenerFoundTwiceIsCalledOnceAtItsScenePlace)
{
    auto& scene = AddSceneListener("scene", 0);
    AddSceneListener("other", 0);
    GameplayStatePublisher publisher({}, {}, {});
    // This pointer shares ownership with the component's existing owner while pointing at its
    // listener interface. Building a shared_ptr from the raw address alone would create a second
    // owner that deletes the component again.
    auto shared = std::shared_ptr<IStageStartListener>(scene.weak_from_this().lock(), &scene);
    publisher.Register(shared);
    publisher.Register(shared);

    publisher.PublishState(GameplayStage::Action, Testing::MakeTestLevel(1, 2)->Waves()[1]);

    // The listener is found in the scene and registered twice, yet is called once. It comes before
    // "other", so its scene place counts and not the later registration.
    EXPECT_THAT(*Log_, ElementsAre("scene Action 2", "other Action 2"));
}

TEST_F(GameplayStatePublisherTests, StageInfoCountsBeforeListenersAreCalled)
{
    auto& listener = AddSceneListener("probe", 0);
    GameplayStatePublisher publisher({}, {}, {});
    std::vector<std::pair<GameplayStage, int>> seen;
    // Reads the stage info from inside the call, so a counter raised only after the listeners had
    // run would show up as 0 for the first stage.
    listener.OnCall = [&](const std::string&) { seen.emplace_back(publisher.CurrentStage(), publisher.StageNumber()); };
    auto level = Testing::MakeTestLevel(1, 1);
    EXPECT_EQ(publisher.CurrentStage(), GameplayStage::Prepare);
    EXPECT_EQ(publisher.StageNumber(), 0);

    publisher.PublishState(GameplayStage::Prepare, level->Waves()[0]);
    publisher.PublishState(GameplayStage::Action, level->Waves()[0]);
    publisher.PublishResult(LevelEndResult::Lose);

    using P = std::pair<GameplayStage, int>;
    // The result repeats Action and 2, because publishing an end changes neither the stage nor the
    // number.
    EXPECT_THAT(seen,
                ElementsAre(P{GameplayStage::Prepare, 1}, P{GameplayStage::Action, 2}, P{GameplayStage::Action, 2}));
}

TEST_F(GameplayStatePublisherTests, EveryPublicationSearchesTheScenesAnew)
{
    GameplayStatePublisher publisher({}, {}, {});
    publisher.PublishResult(LevelEndResult::Lose);
    auto& late = AddSceneListener("late", 0);
    publisher.PublishResult(LevelEndResult::Abandon);
    // Removes the object at once, so that the next publication's search no longer finds it.
    Engine::Object::DestroyImmediate(&late.GetGameObject());
    publisher.PublishResult(LevelEndResult::Win);

    // The publisher is older than the listener, which hears only the Abandon result, published
    // while it existed.
    EXPECT_THAT(*Log_, ElementsAre("late end 3"));
}

TEST_F(GameplayStatePublisherTests, ThrowingListenerEndsThePublicationTowardsTheCaller)
{
    auto& first = AddSceneListener("first", 0);
    AddSceneListener("second", 1);
    first.OnCall = [](const std::string&) { throw std::runtime_error("boom"); };
    GameplayStatePublisher publisher({}, {}, {});

    // The exception isn't swallowed: it reaches the publishing caller, and "second", later in the
    // order, is not called. The line of "first" is there because it is logged before the hook
    // throws.
    EXPECT_THROW(publisher.PublishResult(LevelEndResult::Lose), std::runtime_error);
    EXPECT_THAT(*Log_, ElementsAre("first end 2"));
}

TEST_F(GameplayStatePublisherTests, NestedPublicationRunsAtOnceAndTheOuterGoesOnWithItsArguments)
{
    auto& first = AddSceneListener("first", 0);
    AddSceneListener("second", 1);
    GameplayStatePublisher publisher({}, {}, {});
    first.OnCall = [&](const std::string& line)
    {
        // Reacting to the Lose line alone ends the recursion, as the inner publication logs "first
        // end 1".
        if (line == "first end 2")
        {
            publisher.PublishResult(LevelEndResult::Win);
        }
    };

    publisher.PublishResult(LevelEndResult::Lose);

    // The inner Win runs through both listeners, then the outer publication resumes and still
    // passes Lose to "second".
    EXPECT_THAT(*Log_, ElementsAre("first end 2", "first end 1", "second end 1", "second end 2"));
}

TEST_F(GameplayStatePublisherTests, ContainerHandsInEveryBindingOfEachListenerInterface)
{
    auto container = std::make_shared<Engine::DI::Container>(nullptr, "Gameplay");
    auto a = MakePlain("a", 5);
    auto b = MakePlain("b", 1);
    container->Bind<RecordingLevelListener>().As<ILevelStartListener, ILevelEndListener>().FromInstance(a);
    container->Bind<RecordingLevelListener>().As<ILevelEndListener>().FromInstance(b);
    container->BindInterfacesAndSelfTo<GameplayStatePublisher>();
    auto publisher = container->Resolve<GameplayStatePublisher>();
    // The publisher received its lists when it was resolved, so this binding doesn't reach it.
    // With order 0 it would otherwise head the end listeners.
    container->Bind<RecordingLevelListener>().As<ILevelEndListener>().FromInstance(MakePlain("tooLate", 0));

    publisher->PublishStart(Testing::MakeTestLevel(2, 1));
    publisher->PublishResult(LevelEndResult::Win);

    // "b" is bound as an end listener only, so it has no start line, and its order of 1 puts it
    // ahead of "a" with 5.
    EXPECT_THAT(*Log_, ElementsAre("a start 2", "b end 1", "a end 1"));
    EXPECT_EQ(container->Resolve<Core::GameLoop::IGameplayStageInfo>().get(), publisher.get());
}
} // namespace
