#pragma once

#include <memory>

#include "CustomTools/TutorialUI/TutorialUI.h"
#include "Game/Hollin/SceneLoading/FakeSceneLoader.h"
#include "Hollin/SceneLoading/SceneNames.h"
#include "Support/UiFixture.h"
#include "engine/DI/Container.h"
#include "engine/DI/SceneContext.h"
#include "engine/Ui/IPointerClickHandler.h"
#include "scenes/TutorialUiScene.h"

namespace Testing
{
// Counts the clicks that reach the game beneath the overlay.
class ClickCounter : public Engine::Component, public Engine::IPointerClickHandler
{
public:
    void OnPointerClick(Engine::PointerEventData& /*eventData*/) override { ++Clicks; }
    int Clicks = 0;
};

// A game screen with a full-screen clickable background, and the real overlay scene built over it as the scene
// loader would load it.
class OverlayFixture : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Engine::DI::Container::SetProjectSetup({});
        Engine::DI::Container::ResetProject();
        Engine::DI::Container::Project().Bind<Hollin::SceneLoading::ISceneLoader>().FromInstance(
            std::static_pointer_cast<Hollin::SceneLoading::ISceneLoader>(Loader));
        auto& background = MakeImage("Game", nullptr, {0.0f, 0.0f}, {1080.0f, 1920.0f});
        Game = &background.GetGameObject().AddComponent<ClickCounter>();
        LoadOverlay();
    }

    void TearDown() override
    {
        Engine::DI::Container::ResetProject();
        UiFixture::TearDown();
    }

    void LoadOverlay()
    {
        auto& scene = Runtime->CreateScene(Hollin::SceneLoading::SceneNames::TutorialUi, 1, false);
        Content::BuildTutorialUiScene(scene);
        Engine::DI::SceneContext::RunAtLoadContexts(scene);
        Runtime->SetSceneLive(scene);
        Overlay = CustomTools::TutorialUI::TutorialUI::Instance();
        StepFrames(1);
    }

    // The screen point of an anchored position of the overlay root (its centre is the screen's centre).
    static Engine::Vector2 Screen(Engine::Vector2 anchored) { return {540.0f + anchored.x, 960.0f + anchored.y}; }

    std::shared_ptr<FakeSceneLoader> Loader = std::make_shared<FakeSceneLoader>();
    ClickCounter* Game = nullptr;
    CustomTools::TutorialUI::TutorialUI* Overlay = nullptr;
};
} // namespace Testing
