/*
 * Builds the main menu in code: a camera, a canvas whose three panels sit side by side under a
 * horizontal scroll, a bottom bar, and the installers for the scene's context. BuildMainMenu keeps
 * a strict order because later parts take references to earlier ones: panels, then their
 * controller, then the scroll, then the bar and the installers. Small helpers create an object
 * under a parent and return a reference to fill in further. Islands are handed over as a template,
 * whose function builds one each time it is run. Callbacks that fire later hold Engine::Ref
 * handles and check them before use.
 */
#include "scenes/MainMenuScene.h"

#include <string>
#include <vector>

#include "Hollin/SceneLoading/SceneNames.h"
#include "Hollin/Services/ObjectSpawnerMonoInstaller.h"
#include "Hollin/Ui/Camera/UiCamera.h"
#include "Hollin/Ui/Camera/UiCameraInstaller.h"
#include "Hollin/Ui/PopupManager/PopupManagerInstaller.h"
#include "Meta/ArenaSkinId.h"
#include "Ui/Buttons/ButtonPlay.h"
#include "Ui/HintManager/HideAllHintsTrigger.h"
#include "Ui/HintManager/HintManager.h"
#include "Ui/HintManager/HintViewWithTime.h"
#include "Ui/HintManager/RewardHintSpawner.h"
#include "Ui/Menu/BottomPanel/BottomPanelButton.h"
#include "Ui/Menu/BottomPanel/BottomPanelButtonController.h"
#include "Ui/Menu/BottomPanel/TalentsButton.h"
#include "Ui/Menu/GameplayScreen/IslandView.h"
#include "Ui/Menu/GameplayScreen/LevelIslandsView.h"
#include "Ui/Menu/GameplayScreen/SelectedLevelNumberView.h"
#include "Ui/Menu/Indicators/MenuPanelIndicator.h"
#include "Ui/Menu/ScreenMain/MainScreenScroll.h"
#include "Ui/Menu/ScreenMain/MainScrollInstaller.h"
#include "Ui/Menu/ScrollRect/ScrollPanelSelector.h"
#include "Ui/Menu/ScrollRect/ScrollRectNested.h"
#include "Ui/Menu/TalentsScreen/TalentsScreen.h"
#include "Ui/Menu/UiPanel/MenuPanel.h"
#include "Ui/Menu/UiPanel/MenuPanelsController.h"
#include "Ui/Menu/UnitsScreen/UnitsScreen.h"
#include "audio/SceneMusicContent.h"
#include "audio/SceneSounds.h"
#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/SkeletonAnimator.h"
#include "engine/Camera/Camera.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/DI/SceneContext.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Scenes/SceneRegistry.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasRenderMode.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/RectMask2D.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/VerticalLayoutGroup.h"
#include "scenes/MenuScreens.h"
#include "scenes/MenuTopBar.h"
#include "scenes/PopupEffects.h"
#include "scenes/SafeAreaRoot.h"
#include "scenes/UiHintTemplates.h"

namespace Content
{
namespace
{
using Engine::Color;
using Engine::Vector2;
using Ui::Menu::MenuPanel;
using Ui::Menu::MenuPanelId;

// Handed to MenuPanelsController as the space between neighbouring panels; at zero, one 1080-wide
// panel begins where the last one ends.
constexpr float kPanelGap = 0.0f;
// Behind the popups' plane, so a popup is nearer to the camera as well as later in the sorting order.
constexpr float kMenuPlaneDistance = 10.0f;

// Size comes before position here, while the helper of the same name in MenuScreens.cpp takes
// position first. Both are Vector2, so swapped arguments still compile and just give a wrong
// layout.
Engine::RectTransform& Rect(const std::string& name, Engine::Transform& parent, Vector2 size, Vector2 position)
{
    auto& object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, &parent);
    // The cast is valid because CreateWith was asked for a RectTransform; an object made by plain
    // Create gives no such promise.
    auto& rect = static_cast<Engine::RectTransform&>(object.GetTransform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Engine::RectTransform& Stretched(const std::string& name, Engine::Transform& parent)
{
    // With the anchors on the parent's corners, the size delta is what is added to the parent's
    // size, so zero means an exact fit that follows the parent when it resizes.
    auto& rect = Rect(name, parent, {0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    return rect;
}

// The default size suits a heading on a full panel. Callers on smaller objects pass their own,
// such as 130 x 130 for an island's badge.
Engine::Text& Label(const std::string& name, Engine::Transform& parent, const std::string& text, float fontSize,
                    Vector2 position, Vector2 size = {900.0f, 120.0f})
{
    auto& rect = Rect(name, parent, size, position);
    auto& label = rect.GetGameObject().AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(Engine::TextAlignment::Center);
    label.SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
    // Text leaves the pointer to the image or button under it. AddSessionTimeHint turns this back
    // on for the one label that is itself tapped.
    label.SetRaycastTarget(false);
    return label;
}

// The panel's rect with its background and title, ready for its panel component.
Engine::RectTransform& PanelRect(const std::string& name, Engine::Transform& content, Color background,
                                 const std::string& title)
{
    // Each panel is created at the content's centre, so they overlap until MenuPanelsController,
    // which gets the content and the gap, has placed them.
    auto& rect = Rect(name, content, {1080.0f, 1920.0f}, {0.0f, 0.0f});
    // The background catches the pointer, so a swipe anywhere on the panel reaches the scroll.
    rect.GetGameObject().AddComponent<Engine::Image>().SetColor(background);
    // The panel's top edge is at 960, so 850 puts the title's centre 110 below it.
    Label("Title", rect, title, 72.0f, {0.0f, 850.0f});
    return rect;
}

// A template rather than a MenuPanel& so that the concrete type survives the call: BuildMainMenu
// passes the units and talents results on as IndicateableMenuPanel, which a plain MenuPanel& would
// not convert to.
template <class TPanel> TPanel& Named(TPanel& panel, MenuPanelId id, const std::string& title)
{
    panel.SetMenuPanelId(id);
    panel.SetName(title);
    return panel;
}

// For a panel without a screen class of its own, which here is the gameplay one. The units and
// talents builders attach their own panel component, so using this for them would put two on one
// object.
MenuPanel& Panel(const std::string& name, Engine::Transform& content, MenuPanelId id, Color background,
                 const std::string& title)
{
    auto& rect = PanelRect(name, content, background, title);
    return Named(rect.GetGameObject().AddComponent<MenuPanel>(), id, title);
}

constexpr float kIslandWidth = 1000.0f;
constexpr float kIslandHeight = 210.0f;
constexpr float kIslandSpacing = 14.0f;

// The sprite refers to no image: it names a painter and gives the size and colour to draw with.
Engine::SpritePtr Badge(const char* name, Color color)
{
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->Name = name;
    sprite->Size = {128.0f, 128.0f};
    sprite->Painter = "Circle";
    sprite->BaseColor = color;
    return sprite;
}

// The small scene of an arena on an island: a ground strip in the arena's colours.
std::vector<Ui::Menu::LevelSkinData> IslandScenes()
{
    struct Look
    {
        std::string_view Id;
        Color Ground;
        Color Sky;
    };
    // An arena added here needs an entry in IslandNames too, since both lists are looked up by the
    // same id and an island takes its scene from one and its name from the other.
    const Look looks[] = {
        {Meta::ArenaSkinId::Grass, Color(0.3f, 0.62f, 0.28f, 1.0f), Color(0.5f, 0.75f, 0.95f, 1.0f)},
        {Meta::ArenaSkinId::Desert, Color(0.86f, 0.72f, 0.42f, 1.0f), Color(0.95f, 0.8f, 0.55f, 1.0f)},
        {Meta::ArenaSkinId::Winter, Color(0.88f, 0.93f, 0.98f, 1.0f), Color(0.62f, 0.75f, 0.88f, 1.0f)},
        {Meta::ArenaSkinId::Town, Color(0.52f, 0.5f, 0.5f, 1.0f), Color(0.7f, 0.66f, 0.62f, 1.0f)},
        {Meta::ArenaSkinId::WheatField, Color(0.9f, 0.78f, 0.3f, 1.0f), Color(0.6f, 0.8f, 0.95f, 1.0f)},
    };
    std::vector<Ui::Menu::LevelSkinData> scenes;
    for (const auto& look : looks)
    {
        // The colours are copied so that the lambda can capture them by value: the array is gone
        // when this function returns, while the template's function runs later.
        const Color ground = look.Ground;
        const Color sky = look.Sky;
        auto prefab =
            std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
                "Island " + std::string(look.Id),
                [ground, sky](Engine::GameObject& root)
                {
                    auto& rect = static_cast<Engine::RectTransform&>(root.GetTransform());
                    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
                    rect.SetSizeDelta({0.0f, 0.0f});
                    root.AddComponent<Engine::Image>().SetColor(sky);
                    // With both anchors on the bottom edge, a width delta of 0 takes the island's
                    // full width. The strip is 70 high with its centre 35 up, so it rests on the
                    // bottom edge and covers the lower third of a 210-high island.
                    auto& strip = Rect("Ground", rect, {0.0f, 70.0f}, {0.0f, 35.0f});
                    strip.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
                    strip.GetGameObject().AddComponent<Engine::Image>().SetColor(ground);
                }));
        scenes.push_back({std::string(look.Id), prefab});
    }
    return scenes;
}

std::vector<Ui::Menu::IslandNameData> IslandNames()
{
    return {{std::string(Meta::ArenaSkinId::Grass), "Green Meadows"},
            {std::string(Meta::ArenaSkinId::Desert), "Dune Pass"},
            {std::string(Meta::ArenaSkinId::Winter), "Frost Gate"},
            {std::string(Meta::ArenaSkinId::Town), "Old Town"},
            {std::string(Meta::ArenaSkinId::WheatField), "Golden Fields"}};
}

Engine::AnimationClipPtr Clip(const char* name)
{
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    clip->SetLength(0.4f);
    return clip;
}

// One island: the arena scene behind, the level badge on the left, the arena's name, the first enemy, and the
// chest that opens the level's rewards bubble.
std::shared_ptr<const Engine::ObjectTemplate> IslandTemplate()
{
    // The template is made on the first call and shared by later ones. The lambda runs once for
    // each island made from it, so whatever belongs to a single island has to be created inside
    // it.
    static const auto island =
        std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
            "IslandView",
            [](Engine::GameObject& root)
            {
                auto& rect = static_cast<Engine::RectTransform&>(root.GetTransform());
                rect.SetSizeDelta({kIslandWidth, kIslandHeight});
                // This only gathers pointers; the components stay with the objects they were added
                // to.
                Ui::Menu::IslandView::Parts parts;

                // The scene is the first child, so the badge, plate, enemy and chest created after
                // it are drawn on top.
                auto& sceneRoot = Stretched("Scene", rect);
                auto& skin = root.AddComponent<Ui::Menu::IslandSkinView>();
                skin.Setup(IslandScenes(), &sceneRoot);
                parts.SkinView = &skin;

                // Positions run from the island's centre, with its side edges at -500 and 500. The
                // badge covers -465 to -335, and the chest mirrors it at 335 to 465.
                auto& badge = Rect("Number", rect, {130.0f, 130.0f}, {-400.0f, 0.0f});
                auto& badgeImage = badge.GetGameObject().AddComponent<Engine::Image>();
                auto& number = Label("Label", badge, "1", 56.0f, {0.0f, 0.0f}, {130.0f, 130.0f});
                auto& numberView = root.AddComponent<Ui::Menu::IslandNumberView>();
                // The plain sprite comes before the selected one, and the label colours follow in
                // the same order: light text for the dark badge, dark text for the bright one.
                numberView.Setup(&badgeImage, &number,
                                 {Badge("Island Badge", Color(0.2f, 0.24f, 0.34f, 1.0f)),
                                  Badge("Island Badge Selected", Color(0.95f, 0.7f, 0.25f, 1.0f)),
                                  Color(0.85f, 0.88f, 0.95f, 1.0f), Color(0.1f, 0.08f, 0.05f, 1.0f)});
                parts.NumberView = &numberView;

                auto& plate = Rect("Name", rect, {420.0f, 64.0f}, {-60.0f, 55.0f});
                auto& plateImage = plate.GetGameObject().AddComponent<Engine::Image>();
                plateImage.SetColor(Color(0.1f, 0.12f, 0.2f, 0.75f));
                // The text starts empty because the name depends on the arena the island is given
                // later.
                auto& name = Label("Label", plate, "", 40.0f, {0.0f, 0.0f}, {420.0f, 64.0f});
                auto& nameView = root.AddComponent<Ui::Menu::IslandNameView>();
                // Both sprites are null, so selection is told apart here by the text colour alone.
                nameView.Setup(IslandNames(), &name, &plateImage,
                               {nullptr, nullptr, Color(1.0f, 1.0f, 1.0f, 1.0f), Color(1.0f, 0.9f, 0.5f, 1.0f)});
                parts.NameView = &nameView;

                auto& figure = Rect("Enemy", rect, {150.0f, 150.0f}, {200.0f, -10.0f});
                auto& character = root.AddComponent<Ui::Menu::IslandCharacterView>();
                character.SetGraphic(&figure.GetGameObject().AddComponent<Engine::SkeletonAnimator>());
                parts.CharacterView = &character;

                auto& chest = Rect("Chest", rect, {130.0f, 110.0f}, {400.0f, -20.0f});
                chest.GetGameObject().AddComponent<Engine::Image>().SetColor(Color(0.62f, 0.4f, 0.18f, 1.0f));
                auto& lid = Rect("Lid", chest, {130.0f, 30.0f}, {0.0f, 40.0f});
                lid.GetGameObject().AddComponent<Engine::Image>().SetColor(Color(0.95f, 0.75f, 0.25f, 1.0f));
                auto& animation = chest.GetGameObject().AddComponent<Engine::Animation>();
                // These three names must match the ones given to the chest view's Setup below;
                // renaming a clip in one place only would leave the view asking for a clip the
                // animation does not have.
                animation.AddClip(Clip("Chest Opened"));
                animation.AddClip(Clip("Chest Closed"));
                animation.AddClip(Clip("Chest Open"));
                auto& chestView = root.AddComponent<Ui::Menu::IslandChestView>();
                chestView.Setup(&animation, {"Chest Opened", "Chest Closed", "Chest Open"});
                parts.ChestView = &chestView;
                // The button sits on the chest, so a tap elsewhere on the island does not open the
                // rewards. Its handler sits on the root with the island's other views.
                auto& rewardButton = chest.GetGameObject().AddComponent<Engine::Button>();
                auto& rewards = root.AddComponent<Ui::Menu::RewardHintClickHandler>();
                rewards.SetButton(&rewardButton);
                parts.RewardButton = &rewards;

                // Added last, once all six pointers in parts are set.
                root.AddComponent<Ui::Menu::IslandView>().Setup(parts);
            }));
    return island;
}

// The view shows the selected level at its bottom and the next ones above it; the rest of the road scrolls into
// view under a mask.
constexpr float kIslandsViewHeight = 2.5f * kIslandHeight + 2.0f * kIslandSpacing;

// The visible height is 2.5 * 210 + 2 * 14 = 553: two whole islands, two gaps and half of a third,
// which hints that the road goes on. Subtracting half of that from 721 keeps the view's top edge
// at 721 even if the height changes.
Ui::Menu::LevelIslandsView& Islands(Engine::Transform& panel)
{
    constexpr int kCount = Ui::Menu::LevelIslandsView::kDefaultViewsCount;
    // A column of n islands has n - 1 gaps; five islands, for example, would need 5 * 210 + 4 * 14
    // = 1106.
    const float height = kCount * kIslandHeight + (kCount - 1) * kIslandSpacing;
    auto& view =
        Rect("LevelIslands", panel, {kIslandWidth, kIslandsViewHeight}, {0.0f, 721.0f - kIslandsViewHeight / 2.0f});
    // The image is fully clear but still a pointer target, so a drag that starts in a gap between
    // islands reaches the scroll.
    view.GetGameObject().AddComponent<Engine::Image>().SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    view.GetGameObject().AddComponent<Engine::RectMask2D>();
    auto& content = Rect("Content", view, {kIslandWidth, height}, {0.0f, 0.0f});
    // Anchors and pivot are all at the bottom, so at position zero the content's lower edge meets
    // the view's and the road extends upwards past the mask.
    content.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    content.SetPivot({0.5f, 0.0f});
    auto& layout = content.GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
    layout.SetSpacing(kIslandSpacing);
    auto& chain = Rect("Chain", content, {24.0f, height}, {0.0f, height / 2.0f});
    chain.GetGameObject().AddComponent<Engine::Image>().SetColor(Color(0.45f, 0.38f, 0.3f, 1.0f));
    // Without this the layout group would treat the chain as one more row and push the islands
    // apart.
    chain.GetGameObject().AddComponent<Engine::LayoutElement>().SetIgnoreLayout(true);

    auto& scroll = view.GetGameObject().AddComponent<Ui::Menu::ScrollRectNested>();
    scroll.SetContent(&content);
    // This scroll moves vertically only and the main one horizontally only, so each has its own
    // axis when they are nested.
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(Engine::ScrollMovementType::Clamped);

    // A tapped chest opens the level's rewards bubble next to itself.
    auto& spawner = view.GetGameObject().AddComponent<Ui::HintManager::RewardHintSpawner>();
    spawner.SetPrefab(LevelRewardsHintTemplate());
    auto& islands = view.GetGameObject().AddComponent<Ui::Menu::LevelIslandsView>();
    islands.Setup(IslandTemplate(), &scroll, &chain.GetGameObject());
    // The callback is stored in the islands view, so it holds a handle instead of a plain pointer.
    // If the spawner is already destroyed, Get returns null and the tap does nothing.
    Engine::Ref<Ui::HintManager::RewardHintSpawner> hints(&spawner);
    islands.SetHintAction(
        [hints](Engine::Transform& button, const Hollin::Economy::ProductList& rewards)
        {
            if (auto* live = hints.Get())
            {
                live->SpawnHint(button, rewards);
            }
        });
    return islands;
}

// A tap on the level label tells how long this session has lasted, in a bubble with a duration.
void AddSessionTimeHint(Engine::Text& label)
{
    // Label switched this off. The text is the only graphic on the object, so without it the
    // button would get no taps.
    label.SetRaycastTarget(true);
    auto& button = label.GetGameObject().AddComponent<Engine::Button>();
    Engine::Ref<Engine::GameObject> self(&label.GetGameObject());
    button.OnClick().Add(
        [self]
        {
            if (auto* live = self.Get())
            {
                auto* hint = Ui::HintManager::HintManager::SpawnHint<Ui::HintManager::HintViewWithTime>(
                    TimedTextHintTemplate(), live->GetTransform(), nullptr);
                // The spawn can yield no hint; the tap is then simply ignored.
                if (hint != nullptr)
                {
                    // The time is read at the tap, not when the menu is built, so a tap 95 seconds
                    // after start shows a duration of 95 seconds.
                    hint->Show("Playing for", static_cast<float>(Engine::Time::RealtimeSinceStartup()));
                }
            }
        });
}

void GameplayPanel(MenuPanel& panel)
{
    auto& root = panel.GetTransform();
    // Coming back to the gameplay panel brings the selected level back into view.
    auto& islands = Islands(root);
    Engine::Ref<Ui::Menu::LevelIslandsView> road(&islands);
    panel.Selected.Add(
        [road]
        {
            // The menu selects this panel while it is being built, before the road is shown.
            if (auto* live = road.Get(); live != nullptr && live->IsActiveAndEnabled())
            {
                live->ScrollToStart();
            }
        });
    // "Level 1" is just the starting text; SelectedLevelNumberView is given the label to write the
    // real number into.
    auto& level = Label("SelectedLevelNumber", root, "Level 1", 64.0f, {0.0f, -310.0f});
    level.GetGameObject().AddComponent<Ui::Menu::SelectedLevelNumberView>().SetLabel(&level);
    AddSessionTimeHint(level);

    auto& play = Rect("ButtonPlay", root, {520.0f, 190.0f}, {0.0f, -500.0f});
    play.GetGameObject().AddComponent<Engine::Image>().SetColor(Color(0.3f, 0.72f, 0.3f, 1.0f));
    play.GetGameObject().AddComponent<Engine::Button>();
    // ButtonPlay is handed no reference here, unlike the bar buttons, so keep it on the same
    // object as the Button.
    play.GetGameObject().AddComponent<Ui::Buttons::ButtonPlay>();
    Label("Label", play, "PLAY", 80.0f, {0.0f, 0.0f}, {520.0f, 190.0f});
}

// The name is more than a label for debugging: AddIndicator finds the looks by it.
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
    // The index runs from 0 to 2. With a width of 360 the centres fall at -360, 0 and 360, which
    // fills the 1080-wide layout exactly; a fourth button would land outside it.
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
    // Setup must come first, as it supplies the looks. Until this call all three are active on top
    // of each other, with the locked one in front.
    barButton.UpdateView();
    return barButton;
}

// The dot on a panel's button that tells an upgrade can be bought there. One dot sits on each of the button's
// selected and unselected looks, so a locked button, which shows only its locked look, shows none.
void AddIndicator(Ui::Menu::BottomPanelButton& button, Ui::Menu::IndicateableMenuPanel& panel)
{
    std::vector<Engine::GameObject*> dots;
    for (const char* look : {"Selected", "Unselected"})
    {
        Engine::Transform* parent = nullptr;
        for (size_t i = 0; i < button.GetTransform().ChildCount(); ++i)
        {
            auto& child = button.GetTransform().GetChild(i);
            // A child that does not match leaves the earlier result alone, so the search runs to
            // the end and the last match wins.
            parent = child.GetGameObject().Name() == look ? &child : parent;
        }
        // A missing look is skipped rather than treated as an error, so renaming one in BarButton
        // makes its dot vanish silently.
        if (parent == nullptr)
        {
            continue;
        }
        // On a button 360 wide and 220 high this is the upper right corner: the dot covers 100 to
        // 140 across and 50 to 90 up from the centre.
        auto& dot = Rect("Indicator", *parent, {40.0f, 40.0f}, {120.0f, 70.0f});
        dot.GetGameObject().AddComponent<Engine::Image>().SetColor(Color(1.0f, 0.3f, 0.2f, 1.0f));
        // Hidden until the indicator finds a reason to show it.
        dot.GetGameObject().SetActive(false);
        dots.push_back(&dot.GetGameObject());
    }
    button.GetGameObject().AddComponent<Ui::Menu::MenuPanelIndicator>().Setup(&panel, std::move(dots));
}

// One button per panel, in the panels' left-to-right order.
void BottomBar(Engine::Transform& safeArea, Ui::Menu::MainScreenScroll& scroll,
               Ui::Menu::IndicateableMenuPanel& unitsPanel, Ui::Menu::IndicateableMenuPanel& talentsPanel)
{
    // A centre 110 up would rest the 220-high bar on the safe area's lower edge. Subtracting the
    // inset lowers it into the strip below: an inset of 40 would put the centre at 70 and the
    // bar's bottom edge 40 under the safe area.
    auto& bar = Rect("BottomPanel", safeArea, {0.0f, 220.0f}, {0.0f, 110.0f - kSafeBottomInset});
    bar.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    bar.GetGameObject().AddComponent<Engine::Image>().SetColor(Color(0.08f, 0.09f, 0.14f, 1.0f));
    auto& units = BarButton(bar, 0, "Units");
    auto& gameplay = BarButton(bar, 1, "Play");
    auto& talents = BarButton(bar, 2, "Talents");
    talents.GetGameObject().AddComponent<Ui::Menu::TalentsButton>().SetButton(&talents);
    AddIndicator(units, unitsPanel);
    AddIndicator(talents, talentsPanel);
    bar.GetGameObject().AddComponent<Ui::Menu::BottomPanelButtonController>().Setup({&units, &gameplay, &talents},
                                                                                    &scroll);
}

void BuildMainMenu(Engine::Scene& scene)
{
    // The context object comes first, but its installers join at the end, once the camera and the
    // scroll they are given exist.
    auto& contextObject = Engine::GameObject::Create("SceneContext", scene);
    auto& context = contextObject.AddComponent<Engine::DI::SceneContext>();
    context.SetRunMode(Engine::DI::ContextRunMode::AtLoad);

    auto& cameraObject = Engine::GameObject::Create("UiCamera", scene);
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    auto& uiCamera = cameraObject.AddComponent<Hollin::Ui::UiCamera>();
    uiCamera.SetCamera(&camera);

    // A canvas root needs a RectTransform for its children's anchors to work against, so it is
    // created detached with one and then moved into the scene.
    auto canvasObject = Engine::GameObject::CreateDetachedWith<Engine::RectTransform>("MainMenu Canvas");
    canvasObject->MoveToScene(scene);
    // Drawn through the menu's camera like the popups, so the popups' sorting order puts them in front: an overlay
    // canvas would always draw (and take taps) over any camera canvas.
    auto& menuCanvas = canvasObject->AddComponent<Engine::Canvas>();
    menuCanvas.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceCamera);
    menuCanvas.SetWorldCamera(&camera);
    menuCanvas.SetPlaneDistance(kMenuPlaneDistance);
    auto& canvas = canvasObject->GetTransform();

    auto& scrollRect = Stretched("MainScreenScroll", canvas);
    auto& scrollObject = scrollRect.GetGameObject();
    // This backing shows wherever no panel covers the screen, and lets a swipe start there as
    // well.
    scrollObject.AddComponent<Engine::Image>().SetColor(Color(0.1f, 0.12f, 0.2f, 1.0f));
    auto& content = Rect("Content", scrollRect, {1080.0f, 1920.0f}, {0.0f, 0.0f});

    // PanelRect makes the frame, the builder fills it and attaches the screen to the same object,
    // and Named adds the title. Named also sets the id again, to the value the builder already
    // gave it.
    auto& units = Named(Content::BuildUnitsScreen(PanelRect("Units", content, Color(0.16f, 0.2f, 0.3f, 1.0f), "Units")),
                        MenuPanelId::Units, "Units");
    auto& gameplay = Panel("Gameplay", content, MenuPanelId::Gameplay, Color(0.14f, 0.26f, 0.36f, 1.0f), "Gameplay");
    auto& talents =
        Named(Content::BuildTalentsScreen(PanelRect("Talents", content, Color(0.24f, 0.18f, 0.32f, 1.0f), "Talents")),
              MenuPanelId::Talents, "Talents");
    GameplayPanel(gameplay);

    auto& controller = scrollObject.AddComponent<Ui::Menu::MenuPanelsController>();
    controller.Setup(&scrollRect, &content, kPanelGap);
    // The main panel goes first, then those to its left, then those to its right. This gives
    // units, gameplay, talents across the screen, and BottomBar's buttons must keep that order.
    controller.SetPanels(&gameplay, {&units}, {&talents});

    auto& scroll = scrollObject.AddComponent<Ui::Menu::MainScreenScroll>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(true);
    scroll.SetVertical(false);
    scroll.Setup({}, nullptr);
    // The scroll and the selector below get the same controller, so they work on one set of
    // panels.
    scroll.SetMenuPanelsController(&controller);
    scrollObject.AddComponent<Ui::Menu::ScrollPanelSelector>().SetPanelsController(&controller);
    // A swipe to another panel closes the bubbles of the one that is left.
    auto& hideHints = scrollObject.AddComponent<Ui::HintManager::HideAllHintsTrigger>();
    scroll.ScrollStarted.Add(&hideHints, &Ui::HintManager::HideAllHintsTrigger::Hide);
    // Created after the scroll, so the bar is drawn over the panels that slide beneath it.
    BottomBar(MakeSafeAreaRoot(canvas), scroll, units, talents);
    AddMenuTopBar(canvas);
    AddPopupListeners(Engine::GameObject::Create("PopupListeners", scene));

    // The installers live on the context's own object and are each passed to AddInstaller below; a
    // new one needs both steps.
    auto& spawner = contextObject.AddComponent<Hollin::Services::ObjectSpawnerMonoInstaller>();
    auto& cameraInstaller = contextObject.AddComponent<Hollin::Ui::UiCameraInstaller>();
    cameraInstaller.SetUiCamera(&uiCamera);
    auto& scrollInstaller = contextObject.AddComponent<Ui::Menu::MainScrollInstaller>();
    scrollInstaller.SetScroll(&scroll);
    auto& popups = contextObject.AddComponent<Hollin::Ui::PopupManagerInstaller>();
    // No camera: the menu's own canvas is an overlay, and a camera canvas would always draw (and take the pointer)
    // under it, so the popups are an overlay too, in front by their sorting order, as in a level.
    context.AddInstaller(spawner);
    context.AddInstaller(cameraInstaller);
    context.AddInstaller(scrollInstaller);
    context.AddInstaller(popups);
    AddMenuMusic(scene);
}
} // namespace

void RegisterMainMenuScene(Engine::SceneRegistry& scenes)
{
    // Only the builder function is handed over here, wrapped by DressedScene; registering creates
    // no menu objects.
    scenes.Register(Hollin::SceneLoading::SceneNames::MainMenu, SceneSounds::DressedScene(&BuildMainMenu));
}
} // namespace Content
