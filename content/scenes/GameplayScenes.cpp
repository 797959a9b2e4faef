#include "scenes/GameplayScenes.h"

#include "scenes/ContentRects.h"

#include <memory>

#include "Core/General/GeneralComponentsInstaller.h"
#include "Core/RestartLevelButton.h"
#include "Core/SimpleStageView.h"
#include "Core/WavesProgressBar/WaveProgressPoint.h"
#include "Core/WavesProgressBar/WavesProgressBar.h"
#include "Hollin/SceneLoading/SceneNames.h"
#include "Hollin/Ui/Camera/UiCamera.h"
#include "audio/SceneMusicContent.h"
#include "audio/SceneSounds.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/DI/SceneContext.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Scenes/SceneRegistry.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "scenes/BoardScene.h"
#include "scenes/FightScene.h"
#include "scenes/InLevelScreens.h"
#include "scenes/TutorialWidgets.h"
#include "scenes/UiHudWidgets.h"

namespace Content
{
namespace
{
namespace SceneNames = Hollin::SceneLoading::SceneNames;

// One wave's marker: a dot that gets a completed tick.
std::shared_ptr<const Engine::ObjectTemplate> WaveMarkerTemplate()
{
    static const auto marker =
        std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
            "WaveProgressPoint",
            [](Engine::GameObject& root)
            {
                root.AddComponent<Engine::Image>();
                auto& completed = MakeRect("Completed", root.GetTransform(), {0.0f, 0.0f}, {24.0f, 24.0f});
                completed.GetGameObject().AddComponent<Engine::Image>();
                root.AddComponent<Core::WavesProgressBar::WaveProgressPoint>().SetCompletedView(
                    &completed.GetGameObject());
            }));
    return marker;
}

void BuildGameplay(Engine::Scene& scene)
{
    auto& contextObject = Engine::GameObject::Create("SceneContext", scene);
    auto& context = contextObject.AddComponent<Engine::DI::SceneContext>();
    context.SetRunMode(Engine::DI::ContextRunMode::OnDemand);

    auto& general = contextObject.AddComponent<Core::General::GeneralComponentsInstaller>();
    context.AddInstaller(general);
    BuildFight(scene, context, general);
    BuildBoard(scene, context, general);
    AddLevelMusic(scene);
}

void BuildGameplayUi(Engine::Scene& scene)
{
    auto& contextObject = Engine::GameObject::Create("SceneContext", scene);
    auto& context = contextObject.AddComponent<Engine::DI::SceneContext>();
    context.SetRunMode(Engine::DI::ContextRunMode::OnDemand);
    context.SetParentSceneName(SceneNames::Gameplay);

    // The screen's canvas is an overlay: it needs no camera, and a second base camera would draw the world again.
    Engine::GameObject::Create("UiCamera", scene).AddComponent<Hollin::Ui::UiCamera>();

    auto canvasObject = Engine::GameObject::CreateDetachedWith<Engine::RectTransform>("HUD");
    canvasObject->MoveToScene(scene);
    canvasObject->AddComponent<Engine::Canvas>();
    auto& canvas = canvasObject->GetTransform();

    auto& bar = MakeRect("WavesProgressBar", canvas, {0.0f, 860.0f}, {600.0f, 40.0f});
    auto& fill = MakeRect("Fill", bar, {0.0f, 0.0f}, {600.0f, 16.0f}).GetGameObject().AddComponent<Engine::Image>();
    auto& markers = MakeRect("Markers", bar, {0.0f, 0.0f}, {600.0f, 40.0f});
    bar.GetGameObject().AddComponent<Core::WavesProgressBar::WavesProgressBar>().Setup(&markers, WaveMarkerTemplate(),
                                                                                       &fill);

    // The fight's screen widgets live under this root, shown only while the fight runs.
    auto& actionViews = MakeRect("ActionStageViews", canvas, {0.0f, 0.0f}, {720.0f, 1280.0f});
    auto& actionRoot = MakeRect("Root", actionViews, {0.0f, 0.0f}, {720.0f, 1280.0f});
    actionViews.GetGameObject().AddComponent<Core::SimpleStageView>().Setup(Core::GameLoop::GameplayStage::Action,
                                                                            &actionRoot.GetGameObject());
    auto& restart = MakeRect("RestartLevelButton", canvas, {280.0f, 580.0f}, {96.0f, 96.0f}).GetGameObject();
    restart.AddComponent<Engine::Image>();
    restart.AddComponent<Engine::Button>();
    restart.AddComponent<Core::RestartLevelButton>();
    MakeLockable(restart);
    AddGameplayHudWidgets(canvas);
    BuildFightUi(canvas);
    BuildBoardUi(canvas);
    AddInLevelScreens(scene, context, canvas);
    AddTutorialWidgets(canvas);
}
} // namespace

void RegisterGameplayScenes(Engine::SceneRegistry& scenes)
{
    scenes.Register(SceneNames::Gameplay, SceneSounds::DressedScene(&BuildGameplay));
    scenes.Register(SceneNames::GameplayUI, SceneSounds::DressedScene(&BuildGameplayUi));
}
} // namespace Content
