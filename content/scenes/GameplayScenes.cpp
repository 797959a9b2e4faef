/*
 * Registers the builders of the gameplay world scene and of its UI scene, which do their work when
 * a scene is built and not at registration. Each builder starts with a context object in on-demand
 * mode and then passes the scene, context or canvas to the helpers that fill it. The UI context
 * names the gameplay scene as its parent, which ties the two together. In the UI scene the order
 * matters, since some helpers look for widgets added by earlier ones.
 */
#include "scenes/GameplayScenes.h"

#include "scenes/ContentRects.h"
#include "scenes/UiControls.h"

#include "art/UiSprites.h"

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
#include "engine/Ui/Text.h"
#include "scenes/BoardScene.h"
#include "scenes/FightScene.h"
#include "scenes/InLevelScreens.h"
#include "scenes/SafeAreaRoot.h"
#include "scenes/TutorialWidgets.h"
#include "scenes/UiHudWidgets.h"

namespace Content
{
namespace
{
namespace SceneNames = Hollin::SceneLoading::SceneNames;

// Shared by the bar, its track, its fill and the marker strip, so that a distance along one means
// the same point on the others.
constexpr float kWavesBarWidth = 600.0f;
constexpr float kMarkerSize = 36.0f;

// Makes a new sprite on each call, so a marker owns its two dots. The size is always 36, and the
// smaller completed dot is scaled down by its rectangle.
Engine::SpritePtr Dot(const char* name, Engine::Color color)
{
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->Name = name;
    sprite->Size = {kMarkerSize, kMarkerSize};
    sprite->Painter = "Circle";
    sprite->BaseColor = color;
    return sprite;
}

// One wave's marker: a dark dot that gets a gold completed dot. The bar places markers by their distance from its
// left end, so the marker is anchored there and centred on its point.
std::shared_ptr<const Engine::ObjectTemplate> WaveMarkerTemplate()
{
    static const auto marker =
        std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
            "WaveProgressPoint",
            [](Engine::GameObject& root)
            {
                auto& rect = dynamic_cast<Engine::RectTransform&>(root.GetTransform());
                // Left end, middle height: a marker placed at 150 on the 600 wide bar stands a
                // quarter of the way along.
                rect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
                rect.SetSizeDelta({kMarkerSize, kMarkerSize});
                root.AddComponent<Engine::Image>().SetSprite(Dot("wave_marker", Engine::Color(0.12f, 0.14f, 0.22f)));
                // 26 across inside the 36 dot, so a dark ring 5 pixels wide stays visible around
                // the gold.
                auto& completed = MakeRect("Completed", root.GetTransform(), {0.0f, 0.0f},
                                           {kMarkerSize - 10.0f, kMarkerSize - 10.0f});
                completed.GetGameObject().AddComponent<Engine::Image>().SetSprite(
                    Dot("wave_marker_done", UiLook::kGold));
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

    // One installer shared by the fight and the board: it is added to the context first, and the
    // two builders receive it by reference to fill in their parts.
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
    // Uses the same constant the gameplay scene is registered under, so the two names cannot drift
    // apart.
    context.SetParentSceneName(SceneNames::Gameplay);

    // The screen's canvas is an overlay: it needs no camera, and a second base camera would draw the world again.
    Engine::GameObject::Create("UiCamera", scene).AddComponent<Hollin::Ui::UiCamera>();

    auto canvasObject = Engine::GameObject::CreateDetachedWith<Engine::RectTransform>("HUD");
    // The HUD is created outside any scene and moved into this one before it gets its canvas.
    canvasObject->MoveToScene(scene);
    canvasObject->AddComponent<Engine::Canvas>();
    auto& canvas = canvasObject->GetTransform();
    auto& safeArea = MakeSafeAreaRoot(canvas);

    // Along the top edge, between the exit and restart buttons in the corners.
    auto& bar = MakeRect("WavesProgressBar", safeArea, {0.0f, kSafeTopInset - 100.0f}, {kWavesBarWidth, 40.0f});
    // MakeRect has already set the position, and changing the anchors changes what it is measured
    // from: the offset now counts from the middle of the top edge.
    bar.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    auto& track =
        MakeRect("Track", bar, {0.0f, 0.0f}, {kWavesBarWidth, 18.0f}).GetGameObject().AddComponent<Engine::Image>();
    track.SetSprite(PanelSprite(UiLook::kPanel));
    // Slicing keeps the panel's corners in shape while it is stretched to 600 x 18.
    track.SetType(Engine::ImageType::Sliced);
    auto& fill =
        MakeRect("Fill", bar, {0.0f, 0.0f}, {kWavesBarWidth, 12.0f}).GetGameObject().AddComponent<Engine::Image>();
    fill.SetColor(UiLook::kGold);
    fill.SetType(Engine::ImageType::Filled);
    fill.SetFillMethod(Engine::FillMethod::Horizontal);
    // Starts empty. The fill is 12 high on a track of 18, so 3 pixels of track show above and
    // below it.
    fill.SetFillAmount(0.0f);
    // Made after the track and the fill, so the markers are drawn over both.
    auto& markers = MakeRect("Markers", bar, {0.0f, 0.0f}, {kWavesBarWidth, 40.0f});
    bar.GetGameObject().AddComponent<Core::WavesProgressBar::WavesProgressBar>().Setup(&markers, WaveMarkerTemplate(),
                                                                                       &fill);

    // The fight's screen widgets live under this root, shown only while the fight runs.
    auto& actionViews = MakeRect("ActionStageViews", canvas, {0.0f, 0.0f}, {720.0f, 1280.0f});
    auto& actionRoot = MakeRect("Root", actionViews, {0.0f, 0.0f}, {720.0f, 1280.0f});
    // The stage view sits on the parent and gets the child as its root, so hiding the widgets does
    // not deactivate the component that has to show them again.
    actionViews.GetGameObject().AddComponent<Core::SimpleStageView>().Setup(Core::GameLoop::GameplayStage::Action,
                                                                            &actionRoot.GetGameObject());
    auto& restart = MakeFramedButton("RestartLevelButton", safeArea, {-95.0f, kSafeTopInset - 100.0f}, {150.0f, 90.0f},
                                     UiLook::kNeutral, "Retry");
    // Moves the origin to the top right corner. With its centre 95 to the left and a width of 150,
    // the button ends 20 short of the edge.
    dynamic_cast<Engine::RectTransform&>(restart.GetTransform()).SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    restart.AddComponent<Core::RestartLevelButton>();
    MakeLockable(restart);
    AddGameplayHudWidgets(canvas);
    // Has to follow the HUD widgets: it looks for the money counter once, and makes a landing
    // point of its own if none is there yet.
    BuildFightUi(canvas);
    BuildBoardUi(canvas);
    AddInLevelScreens(scene, context, canvas, safeArea);
    AddTutorialWidgets(canvas);
}
} // namespace

void RegisterGameplayScenes(Engine::SceneRegistry& scenes)
{
    scenes.Register(SceneNames::Gameplay, SceneSounds::DressedScene(&BuildGameplay));
    scenes.Register(SceneNames::GameplayUI, SceneSounds::DressedScene(&BuildGameplayUi));
}
} // namespace Content
