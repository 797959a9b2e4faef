#include "scenes/MainMenuScene.h"

#include <string>

#include "Hollin/SceneLoading/SceneNames.h"
#include "Hollin/Services/ObjectSpawnerMonoInstaller.h"
#include "Hollin/Ui/Camera/UiCamera.h"
#include "Hollin/Ui/Camera/UiCameraInstaller.h"
#include "Hollin/Ui/PopupManager/PopupManagerInstaller.h"
#include "Ui/Buttons/ButtonPlay.h"
#include "Ui/Menu/BottomPanel/BottomPanelButton.h"
#include "Ui/Menu/BottomPanel/BottomPanelButtonController.h"
#include "Ui/Menu/BottomPanel/TalentsButton.h"
#include "Ui/Menu/GameplayScreen/SelectedLevelNumberView.h"
#include "Ui/Menu/ScreenMain/MainScreenScroll.h"
#include "Ui/Menu/ScreenMain/MainScrollInstaller.h"
#include "Ui/Menu/UiPanel/MenuPanel.h"
#include "Ui/Menu/UiPanel/MenuPanelsController.h"
#include "Ui/Menu/UnitsScreen/UnitsScreen.h"
#include "engine/Camera/Camera.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/DI/SceneContext.h"
#include "engine/Scenes/SceneRegistry.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "scenes/MenuScreens.h"

namespace Content
{
namespace
{
using Engine::Color;
using Engine::Vector2;
using Ui::Menu::MenuPanel;
using Ui::Menu::MenuPanelId;

constexpr float kPanelGap = 0.0f;

Engine::RectTransform& Rect(const std::string& name, Engine::Transform& parent, Vector2 size, Vector2 position)
{
    auto& object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, &parent);
    auto& rect = static_cast<Engine::RectTransform&>(object.GetTransform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Engine::RectTransform& Stretched(const std::string& name, Engine::Transform& parent)
{
    auto& rect = Rect(name, parent, {0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    return rect;
}

Engine::Text& Label(const std::string& name, Engine::Transform& parent, const std::string& text, float fontSize,
                    Vector2 position, Vector2 size = {900.0f, 120.0f})
{
    auto& rect = Rect(name, parent, size, position);
    auto& label = rect.GetGameObject().AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(Engine::TextAlignment::Center);
    label.SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
    label.SetRaycastTarget(false);
    return label;
}

// The panel's rect with its background and title, ready for its panel component.
Engine::RectTransform& PanelRect(const std::string& name, Engine::Transform& content, Color background,
                                 const std::string& title)
{
    auto& rect = Rect(name, content, {1080.0f, 1920.0f}, {0.0f, 0.0f});
    // The background catches the pointer, so a swipe anywhere on the panel reaches the scroll.
    rect.GetGameObject().AddComponent<Engine::Image>().SetColor(background);
    Label("Title", rect, title, 72.0f, {0.0f, 760.0f});
    return rect;
}

template <class TPanel> TPanel& Named(TPanel& panel, MenuPanelId id, const std::string& title)
{
    panel.SetMenuPanelId(id);
    panel.SetName(title);
    return panel;
}

MenuPanel& Panel(const std::string& name, Engine::Transform& content, MenuPanelId id, Color background,
                 const std::string& title)
{
    auto& rect = PanelRect(name, content, background, title);
    return Named(rect.GetGameObject().AddComponent<MenuPanel>(), id, title);
}

// The talents have no screen yet: their panel shows only a title and a note.
void Placeholder(MenuPanel& panel)
{
    Label("Note", panel.GetTransform(), "Coming soon", 48.0f, {0.0f, 0.0f});
}

void GameplayPanel(MenuPanel& panel)
{
    auto& root = panel.GetTransform();
    auto& level = Label("SelectedLevelNumber", root, "Level 1", 64.0f, {0.0f, 200.0f});
    level.GetGameObject().AddComponent<Ui::Menu::SelectedLevelNumberView>().SetLabel(&level);

    auto& play = Rect("ButtonPlay", root, {520.0f, 200.0f}, {0.0f, -420.0f});
    play.GetGameObject().AddComponent<Engine::Image>().SetColor(Color(0.3f, 0.72f, 0.3f, 1.0f));
    play.GetGameObject().AddComponent<Engine::Button>();
    play.GetGameObject().AddComponent<Ui::Buttons::ButtonPlay>();
    Label("Label", play, "PLAY", 80.0f, {0.0f, 0.0f}, {520.0f, 200.0f});
}

Engine::GameObject& ButtonLook(const char* name, Engine::Transform& button, Color color, const std::string& text)
{
    auto& look = Stretched(name, button);
    look.GetGameObject().AddComponent<Engine::Image>().SetColor(color);
    Label("Label", look, text, 44.0f, {0.0f, 0.0f}, {340.0f, 200.0f});
    return look.GetGameObject();
}

Ui::Menu::BottomPanelButton& BarButton(Engine::Transform& bar, int index, const std::string& title)
{
    constexpr float kWidth = 1080.0f / 3.0f;
    auto& rect = Rect(title + "Button", bar, {kWidth, 0.0f}, {(static_cast<float>(index) - 1.0f) * kWidth, 0.0f});
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    auto& object = rect.GetGameObject();
    object.AddComponent<Engine::Image>().SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    auto& button = object.AddComponent<Engine::Button>();
    auto& selected = ButtonLook("Selected", rect, Color(0.95f, 0.7f, 0.25f, 1.0f), title);
    auto& unselected = ButtonLook("Unselected", rect, Color(0.22f, 0.26f, 0.36f, 1.0f), title);
    auto& closed = ButtonLook("Closed", rect, Color(0.3f, 0.3f, 0.3f, 1.0f), "Locked");
    auto& barButton = object.AddComponent<Ui::Menu::BottomPanelButton>();
    barButton.Setup(&button, &selected, &unselected, &closed);
    barButton.UpdateView();
    return barButton;
}

// One button per panel, in the panels' left-to-right order.
void BottomBar(Engine::Transform& canvas, Ui::Menu::MainScreenScroll& scroll)
{
    auto& bar = Rect("BottomPanel", canvas, {0.0f, 220.0f}, {0.0f, 110.0f});
    bar.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    bar.GetGameObject().AddComponent<Engine::Image>().SetColor(Color(0.08f, 0.09f, 0.14f, 1.0f));
    auto& units = BarButton(bar, 0, "Units");
    auto& gameplay = BarButton(bar, 1, "Play");
    auto& talents = BarButton(bar, 2, "Talents");
    talents.GetGameObject().AddComponent<Ui::Menu::TalentsButton>().SetButton(&talents);
    bar.GetGameObject().AddComponent<Ui::Menu::BottomPanelButtonController>().Setup({&units, &gameplay, &talents},
                                                                                    &scroll);
}

void BuildMainMenu(Engine::Scene& scene)
{
    auto& contextObject = Engine::GameObject::Create("SceneContext", scene);
    auto& context = contextObject.AddComponent<Engine::DI::SceneContext>();
    context.SetRunMode(Engine::DI::ContextRunMode::AtLoad);

    auto& cameraObject = Engine::GameObject::Create("UiCamera", scene);
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    auto& uiCamera = cameraObject.AddComponent<Hollin::Ui::UiCamera>();
    uiCamera.SetCamera(&camera);

    auto canvasObject = Engine::GameObject::CreateDetachedWith<Engine::RectTransform>("MainMenu Canvas");
    canvasObject->MoveToScene(scene);
    canvasObject->AddComponent<Engine::Canvas>();
    auto& canvas = canvasObject->GetTransform();

    auto& scrollRect = Stretched("MainScreenScroll", canvas);
    auto& scrollObject = scrollRect.GetGameObject();
    scrollObject.AddComponent<Engine::Image>().SetColor(Color(0.1f, 0.12f, 0.2f, 1.0f));
    auto& content = Rect("Content", scrollRect, {1080.0f, 1920.0f}, {0.0f, 0.0f});

    auto& units = Named(Content::BuildUnitsScreen(PanelRect("Units", content, Color(0.16f, 0.2f, 0.3f, 1.0f), "Units")),
                        MenuPanelId::Units, "Units");
    auto& gameplay = Panel("Gameplay", content, MenuPanelId::Gameplay, Color(0.14f, 0.26f, 0.36f, 1.0f), "Gameplay");
    auto& talents = Panel("Talents", content, MenuPanelId::Talents, Color(0.24f, 0.18f, 0.32f, 1.0f), "Talents");
    GameplayPanel(gameplay);
    Placeholder(talents);

    auto& controller = scrollObject.AddComponent<Ui::Menu::MenuPanelsController>();
    controller.Setup(&scrollRect, &content, kPanelGap);
    controller.SetPanels(&gameplay, {&units}, {&talents});

    auto& scroll = scrollObject.AddComponent<Ui::Menu::MainScreenScroll>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(true);
    scroll.SetVertical(false);
    scroll.Setup({}, nullptr);
    scroll.SetMenuPanelsController(&controller);
    BottomBar(canvas, scroll);

    auto& spawner = contextObject.AddComponent<Hollin::Services::ObjectSpawnerMonoInstaller>();
    auto& cameraInstaller = contextObject.AddComponent<Hollin::Ui::UiCameraInstaller>();
    cameraInstaller.SetUiCamera(&uiCamera);
    auto& scrollInstaller = contextObject.AddComponent<Ui::Menu::MainScrollInstaller>();
    scrollInstaller.SetScroll(&scroll);
    auto& popups = contextObject.AddComponent<Hollin::Ui::PopupManagerInstaller>();
    popups.SetCamera(&camera);
    context.AddInstaller(spawner);
    context.AddInstaller(cameraInstaller);
    context.AddInstaller(scrollInstaller);
    context.AddInstaller(popups);
}
} // namespace

void RegisterMainMenuScene(Engine::SceneRegistry& scenes)
{
    scenes.Register(Hollin::SceneLoading::SceneNames::MainMenu, &BuildMainMenu);
}
} // namespace Content
