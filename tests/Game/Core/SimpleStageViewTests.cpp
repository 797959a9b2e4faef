/*
 * Checks that SimpleStageView switches its root object on for the stage given in Setup and off for
 * other stages. Setup itself leaves the root as the scene had it.
 */
#include "Core/SimpleStageView.h"

#include <gtest/gtest.h>

#include "Support/Game/TestLevels.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"

namespace
{
using Core::GameLoop::GameplayStage;

class SimpleStageViewTests : public Testing::RuntimeFixture
{
};

TEST_F(SimpleStageViewTests, RootIsShownExactlyDuringItsStageAndKeepsItsSceneStateBefore)
{
    auto& root = Engine::GameObject::Create("FightHud");
    auto& view = Engine::GameObject::Create("View").AddComponent<Core::SimpleStageView>();
    view.Setup(GameplayStage::Action, &root);
    auto wave = Testing::MakeTestLevel(1, 1)->Waves()[0];
    EXPECT_TRUE(root.ActiveSelf());

    struct Step
    {
        GameplayStage Stage;
        bool Shown;
    };
    // Starts with Prepare so the root, active until now, has to be hidden, and repeats Action to
    // show that a second start of the same stage does not toggle it.
    for (const auto& step : {Step{GameplayStage::Prepare, false}, Step{GameplayStage::Action, true},
                             Step{GameplayStage::Action, true}, Step{GameplayStage::Prepare, false}})
    {
        view.OnStageStart(step.Stage, wave);
        EXPECT_EQ(root.ActiveSelf(), step.Shown);
    }
    EXPECT_EQ(view.Order(), 99);
}
} // namespace
