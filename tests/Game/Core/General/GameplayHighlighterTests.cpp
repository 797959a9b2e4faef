/*
 * Checks that GameplayHighlighter moves an object and its children to the overlay layer, shows the
 * background, and later restores each object's own layer. Highlight has to remember the layers it
 * replaces, because UnHighlight is given nothing but the components. The last test checks that the
 * installers bind the scene's instances and share one GearAligner.
 */
#include "Core/General/GameplayHighlighter.h"

#include <gtest/gtest.h>

#include "Core/GameGrid/GridItems/GearItem/GearAligner.h"
#include "Core/General/GameplayHighlighterInstaller.h"
#include "Core/General/GeneralComponentsInstaller.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/DI/Container.h"
#include "engine/Log/LogLevel.h"

namespace
{
using Core::General::GameplayHighlighter;

class GameplayHighlighterTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        _bg = &Engine::GameObject::Create("bg");
        _bg->SetActive(false);
        _highlighter = &Engine::GameObject::Create("highlighter").AddComponent<GameplayHighlighter>();
        // The layer is given as a mask: bit 5 is set, so highlighted objects go to layer 5.
        _highlighter->Setup(_bg, 1 << 5);
        _target = &Engine::GameObject::Create("target");
        _target->SetLayer(2);
        _child = &Engine::GameObject::Create("child", _target->GetTransform());
        // The child has a layer of its own and is inactive, so the test notices if children are
        // skipped or given the parent's layer on the way back.
        _child->SetLayer(3);
        _child->SetActive(false);
        // The highlighter takes components; a plain one is enough to point at the target.
        _marker = &_target->AddComponent<Engine::Component>();
    }

    Engine::GameObject* _bg = nullptr;
    GameplayHighlighter* _highlighter = nullptr;
    Engine::GameObject* _target = nullptr;
    Engine::GameObject* _child = nullptr;
    Engine::Component* _marker = nullptr;
};

TEST_F(GameplayHighlighterTests, LiftsTheWholeHierarchyAndPutsEveryLayerBack)
{
    _highlighter->Highlight({_marker});
    EXPECT_EQ(_target->Layer(), 5);
    EXPECT_EQ(_child->Layer(), 5);
    EXPECT_TRUE(_bg->ActiveSelf());

    _highlighter->UnHighlight({_marker});
    EXPECT_EQ(_target->Layer(), 2);
    EXPECT_EQ(_child->Layer(), 3);
    EXPECT_FALSE(_bg->ActiveSelf());
}

TEST_F(GameplayHighlighterTests, SecondHighlightLogsAndKeepsTheFirstRecord)
{
    _highlighter->Highlight({_marker});
    // The target is on layer 5 by now. Recording it again would store 5 as the layer to go back
    // to, and the check for 2 below would fail. The null entry in the list must be tolerated.
    _highlighter->Highlight({_marker, nullptr});
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "Object Already In Overlay: target"));

    _highlighter->UnHighlight({_marker});
    EXPECT_EQ(_target->Layer(), 2);
    // No record is left after the first UnHighlight, so a second one must leave the layer alone.
    _highlighter->UnHighlight({_marker});
    EXPECT_EQ(_target->Layer(), 2);
}

TEST_F(GameplayHighlighterTests, InstallersBindTheirSceneInstances)
{
    auto& installers = Engine::GameObject::Create("installers");
    auto& highlighterInstaller = installers.AddComponent<Core::General::GameplayHighlighterInstaller>();
    highlighterInstaller.SetHighlighter(_highlighter);
    auto& spawner = Engine::GameObject::Create("spawner").AddComponent<Core::GameGrid::GearSpawner>();
    auto& general = installers.AddComponent<Core::General::GeneralComponentsInstaller>();
    general.SetGearSpawner(&spawner);
    Engine::DI::Container container(nullptr, "Gameplay");

    highlighterInstaller.InstallBindings(container);
    general.InstallBindings(container);

    EXPECT_EQ(container.Resolve<GameplayHighlighter>().get(), _highlighter);
    EXPECT_EQ(container.Resolve<Core::GameGrid::GearSpawner>().get(), &spawner);
    auto aligner = container.Resolve<Core::GameGrid::GearAligner>();
    // Resolving twice must give the same aligner, so it is bound as one shared instance.
    EXPECT_EQ(container.Resolve<Core::GameGrid::GearAligner>(), aligner);
}
} // namespace
