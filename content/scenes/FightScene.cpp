/*
 * Builds the fight's share of two scenes: BuildFight sets up the world with cameras, arena, towers
 * and installers, and BuildFightUi adds the coin flight to the screen canvas. In the world the
 * order follows the dependencies: the main camera comes first because the towers' bars are drawn
 * through it, and both towers exist before the fight view takes them. The fight view then goes to
 * the general installer, and the camera and fight installers join the scene's context at the end.
 * The two sides share one tower builder and differ by mirrored coordinates, bar colour, skin and
 * the heal effect.
 */
#include "scenes/FightScene.h"

#include "scenes/ContentRects.h"

#include <memory>
#include <string>

#include "Core/ActionStage/Bars/ArmorBar.h"
#include "Core/ActionStage/Bars/HealthBar.h"
#include "Core/ActionStage/Bars/HpSlider.h"
#include "Core/ActionStage/FightInstaller.h"
#include "Core/ActionStage/FightView.h"
#include "Core/ActionStage/Towers/Tower.h"
#include "Core/ArenaSkin/ArenaSkinChanger.h"
#include "Core/Camera/MainCamera.h"
#include "Core/Camera/MainCameraInstaller.h"
#include "Core/Camera/OverlayCamera.h"
#include "Core/FlyingObject/FlyingCurrency.h"
#include "Core/FlyingObject/UiFlyingCurrencySpawner.h"
#include "Core/General/GeneralComponentsInstaller.h"
#include "Core/SimpleStageView.h"
#include "engine/Camera/Camera.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/DI/SceneContext.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Rendering/ParticleBurst.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "fight/FightContent.h"

#include "audio/SoundClips.h"
#include "audio/SoundNames.h"
namespace Content
{
namespace
{
using Core::ActionStage::Tower;

// Objects moved to the overlay camera (tutorial highlights) live on this layer, which the main camera skips.
constexpr int kOverlayLayer = 8;
// Bit 8 alone, which is 256. The main camera takes the inverse and the overlay camera takes the
// mask itself, so a layer is drawn by one of the two and not by both.
constexpr uint32_t kOverlayMask = 1u << kOverlayLayer;
// World canvases are laid out in reference pixels; this brings them to world units.
constexpr float kWorldCanvasScale = 0.01f;

const Engine::Color kSky(0.55f, 0.75f, 0.95f, 1.0f);
const Engine::Color kBarBack(0.12f, 0.12f, 0.14f, 1.0f);
const Engine::Color kBarTrail(1.0f, 0.9f, 0.6f, 1.0f);
const Engine::Color kAllyBar(0.3f, 0.85f, 0.35f, 1.0f);
const Engine::Color kEnemyBar(0.9f, 0.25f, 0.2f, 1.0f);
const Engine::Color kArmor(0.4f, 0.6f, 1.0f, 1.0f);

// No sprite is set here, only the colour. The component is returned, and callers reach its object
// and transform through it.
Engine::Image& MakeImage(const std::string& name, Engine::Transform& parent, Engine::Vector2 position,
                         Engine::Vector2 size, Engine::Color color)
{
    auto& image = MakeRect(name, parent, position, size).GetGameObject().AddComponent<Engine::Image>();
    image.SetColor(color);
    return image;
}

Engine::Text& MakeLabel(const std::string& name, Engine::Transform& parent, Engine::Vector2 position,
                        Engine::Vector2 size, float fontSize)
{
    auto& label = MakeRect(name, parent, position, size).GetGameObject().AddComponent<Engine::Text>();
    label.SetFontSize(fontSize);
    label.SetColor(Engine::Color::White());
    label.SetAlignment(Engine::TextAlignment::Center);
    // Keeps the text out of hit tests whichever canvas the label ends up on.
    label.SetRaycastTarget(false);
    return label;
}

// A slider whose image fills from the left.
Core::ActionStage::HpSlider& MakeSlider(const std::string& name, Engine::Transform& parent, Engine::Color color)
{
    // 156 x 20 inside the 160 x 24 bar leaves a 2 pixel border of the dark back on each side.
    auto& image = MakeImage(name, parent, {0.0f, 0.0f}, {156.0f, 20.0f}, color);
    image.SetType(Engine::ImageType::Filled);
    image.SetFillMethod(Engine::FillMethod::Horizontal);
    image.SetFillOrigin(0);
    auto& slider = image.GetGameObject().AddComponent<Core::ActionStage::HpSlider>();
    slider.SetImage(&image);
    return slider;
}

// The health bar (a trailing slider behind the front one and the amount) and the armor label over a tower, on a
// world canvas drawn through the main camera.
void MakeBars(Tower& tower, Engine::Camera& camera, Engine::Color fill)
{
    auto& canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Bars", &tower.GetTransform());
    // Measured from the tower's centre, so with the tower at 3.6 the bars sit at a world height of
    // 5.1.
    canvasObject.GetTransform().SetLocalPosition({0.0f, 1.5f, 0.0f});
    canvasObject.GetTransform().SetLocalScale({kWorldCanvasScale, kWorldCanvasScale, kWorldCanvasScale});
    auto& canvasRect = dynamic_cast<Engine::RectTransform&>(canvasObject.GetTransform());
    // In reference pixels; after the 0.01 scale the canvas is 1.6 x 0.6 world units.
    canvasRect.SetSizeDelta({160.0f, 60.0f});
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::WorldSpace);
    canvas.SetWorldCamera(&camera);
    canvas.SetRaycastsEnabled(false);

    auto& hpRoot = MakeImage("HealthBar", canvasRect, {0.0f, 0.0f}, {160.0f, 24.0f}, kBarBack);
    // Creation order is drawing order here: the trail lies under the front slider, and the amount
    // comes last so that neither covers it. Both sliders have the same rectangle, so the trail
    // shows only where it is fuller than the front.
    auto& trail = MakeSlider("Damage", hpRoot.GetTransform(), kBarTrail);
    auto& front = MakeSlider("Fill", hpRoot.GetTransform(), fill);
    auto& amount = MakeLabel("Amount", hpRoot.GetTransform(), {0.0f, 0.0f}, {160.0f, 24.0f}, 18.0f);
    auto& hpBar = hpRoot.GetGameObject().AddComponent<Core::ActionStage::HealthBar>();
    hpBar.SetRoot(&hpRoot.GetGameObject());
    hpBar.SetSlider(&front);
    hpBar.SetSliderDamage(&trail);
    hpBar.SetHealthAmountLabel(&amount);

    // Centred 26 above the health bar. With both 24 high, health covers -12 to 12 and armor 14 to
    // 38, which leaves a gap of 2.
    auto& armorHolder = MakeRect("ArmorBar", canvasRect, {0.0f, 26.0f}, {160.0f, 24.0f});
    auto& armorRoot = MakeImage("Root", armorHolder, {0.0f, 0.0f}, {80.0f, 24.0f}, kArmor);
    auto& armorAmount = MakeLabel("Amount", armorRoot.GetTransform(), {0.0f, 0.0f}, {80.0f, 24.0f}, 18.0f);
    auto& armorBar = armorHolder.GetGameObject().AddComponent<Core::ActionStage::ArmorBar>();
    // The component sits on the holder and its root is a child, so the root can be switched off
    // without deactivating the object that carries the component. The health bar, in contrast, is
    // its own root.
    armorBar.SetRoot(&armorRoot.GetGameObject());
    armorBar.SetHealthAmountLabel(&armorAmount);

    // Both bars live under the tower's own object, so these pointers refer to parts of the tower's
    // hierarchy.
    tower.SetBars(&hpBar, &armorBar);
}

Tower& MakeTower(Engine::Scene& scene, const std::string& name, float x, float spawnX, Engine::Camera& camera,
                 Engine::Color barColor, bool enemySide)
{
    // Built once, on the first call, and shared by later towers. Both skins are made then,
    // whichever side is asked for.
    static const auto allySkin = Content::FightContent::MakeTowerSkinConfig(false);
    static const auto enemySkin = Content::FightContent::MakeTowerSkinConfig(true);
    const auto& skin = enemySide ? enemySkin : allySkin;
    static const auto stageBurst = FightContent::MakeBurst("Tower Stage", Engine::Color(0.6f, 0.55f, 0.5f, 1.0f));

    auto& object = Engine::GameObject::Create(name, scene);
    object.GetTransform().SetPosition({x, FightLayout::kTowerY, 0.0f});
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    // The skin must have at least one sprite, as front() on an empty list is undefined. The first
    // one is the starting look, and the collider below takes its size from it.
    renderer.SetSprite(skin->Sprites().front());
    const Engine::Vector2 size = skin->Sprites().front()->WorldSize();
    object.AddComponentWith<Engine::BoxCollider>([&](Engine::BoxCollider& c) { c.SetSize({size.x, size.y, 1.0f}); });

    // The box units of this side come out of, at the tower's foot on the fight's lane. It is deep enough up and down
    // the lane that a crowd of one side spreads out instead of standing on one spot.
    auto& area = Engine::GameObject::Create("Spawn Area", scene);
    // The area is an object of the scene and not a child of the tower, so its position is given in
    // world units.
    area.GetTransform().SetPosition({spawnX, FightLayout::kLaneY, 0.0f});
    auto& box = area.AddComponentWith<Engine::BoxCollider>(
        [](Engine::BoxCollider& c)
        {
            // Around a centre of 3.2 and 2.7 this covers 2.8 to 3.6 across and 2.4 to 3.0 up and
            // down; the player's box is the mirror image, -3.6 to -2.8. As a trigger it marks a
            // region and does not block anything.
            c.SetSize({0.8f, 0.6f, 0.4f});
            c.SetIsTrigger(true);
        });

    auto& tower = object.AddComponent<Tower>();
    tower.SetSkinConfig(skin);
    tower.SetSpriteRenderer(&renderer);
    tower.SetVfxDestroy(stageBurst);
    tower.SetCharacterSpawnArea(&box);
    tower.SetSounds({SoundClips::Get(SoundNames::TowerHit)}, {SoundClips::Get(SoundNames::TowerHeal)},
                    {SoundClips::Get(SoundNames::TowerArmor)});
    // Only the player's tower is healed (by the board's gear rewards).
    if (!enemySide)
    {
        auto& heal = Engine::GameObject::Create("Heal Effect", object.GetTransform());
        auto& sparkle = heal.AddComponent<Engine::ParticleBurst>();
        sparkle.SetLoop(true);
        sparkle.SetPlayOnAwake(true);
        sparkle.SetStartColor(Engine::Color(0.3f, 1.0f, 0.4f, 1.0f));
        // The effect loops, so it is left inactive and the tower gets the whole object to switch.
        // The enemy's tower is given none.
        heal.SetActive(false);
        tower.SetVfxHeal(&heal);
    }
    // Comes after the Tower component exists, because MakeBars finishes by handing the bars to it.
    MakeBars(tower, camera, barColor);
    return tower;
}

// The template is built on the first call and then shared. Its callback captures nothing and sets
// up the root it is given, so one template can serve any number of coins.
std::shared_ptr<const Engine::ObjectTemplate> FlyingCoinTemplate()
{
    static const auto coin =
        std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
            "FlyingCurrency",
            [](Engine::GameObject& root)
            {
                dynamic_cast<Engine::RectTransform&>(root.GetTransform()).SetSizeDelta({56.0f, 56.0f});
                auto& image = root.AddComponent<Engine::Image>();
                root.AddComponent<Core::FlyingObject::FlyingCurrency>().SetIconImage(&image);
            }));
    return coin;
}
} // namespace

void BuildFight(Engine::Scene& scene, Engine::DI::SceneContext& context,
                Core::General::GeneralComponentsInstaller& general)
{
    auto& cameraObject = Engine::GameObject::Create("Main Camera", scene);
    // Set back along z, so that the sprites at z 0 lie in front of the camera.
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    // The orthographic size is half the visible height: 9.6 shows 19.2 units.
    camera.SetOrthographicSize(FightLayout::kCameraSize);
    camera.SetBackgroundColor(kSky);
    camera.SetCullingMask(~kOverlayMask);
    auto& mainCamera = cameraObject.AddComponent<Core::Camera::MainCamera>();
    mainCamera.SetCamera(camera);
    // A child of the main camera with the same orthographic size, so an object moved to the
    // overlay layer stays at the same place on the screen. Change both sizes together.
    auto& overlayObject = Engine::GameObject::Create("Overlay Camera", cameraObject.GetTransform());
    auto& overlay = overlayObject.AddComponent<Engine::Camera>();
    overlay.SetOrthographicSize(FightLayout::kCameraSize);
    overlay.SetRenderType(Engine::CameraRenderType::Overlay);
    overlay.SetCullingMask(kOverlayMask);
    auto& overlayCamera = overlayObject.AddComponent<Core::Camera::OverlayCamera>();
    overlayCamera.Configure(overlay, static_cast<int>(kOverlayMask));

    // The grass arena stays unless the level names another skin.
    auto& arena = Engine::GameObject::Create("Arena", scene);
    arena.GetTransform().SetPosition({0.0f, FightLayout::kGroundY, 0.0f});
    const auto skins = FightContent::MakeArenaSkins();
    Engine::TemplateOptions decoration;
    decoration.Parent = &arena.GetTransform();
    // The skin list must not be empty and its first entry needs a prefab. The decoration goes
    // under the same arena object that the skin changer gets as its root.
    skins.front().Prefab->Instantiate(decoration);
    auto& skinChanger =
        Engine::GameObject::Create("ArenaSkinChanger", scene).AddComponent<Core::ArenaSkin::ArenaSkinChanger>();
    skinChanger.SetRoot(&arena.GetTransform());
    skinChanger.SetSkinDatas(skins);

    // The enemy takes the positive coordinates, tower at 4 and spawn box at 3.2, and the player
    // the same numbers negated. Each box therefore lies 0.8 from its tower towards the middle.
    auto& enemy = MakeTower(scene, "Enemy Tower", FightLayout::kTowerX, FightLayout::kSpawnX, camera, kEnemyBar, true);
    auto& ally =
        MakeTower(scene, "Player Tower", -FightLayout::kTowerX, -FightLayout::kSpawnX, camera, kAllyBar, false);

    auto& fight = Engine::GameObject::Create("FightView", scene).AddComponent<Core::ActionStage::FightView>();
    // Enemy first, then ally. Both parameters take a tower, so the compiler would not notice a
    // swap.
    fight.SetTowers(&enemy, &ally);
    // BuildGameplay has already added this installer to the context, so the view has to reach it
    // here, before the context runs.
    general.SetFightView(&fight);

    auto& cameras = context.GetGameObject().AddComponent<Core::Camera::MainCameraInstaller>();
    // Configured before it is added, so the context receives an installer that already knows both
    // cameras.
    cameras.Configure(mainCamera, overlayCamera);
    context.AddInstaller(cameras);
    context.AddInstaller(context.GetGameObject().AddComponent<Core::ActionStage::FightInstaller>());
}

void BuildFightUi(Engine::Transform& canvas)
{
    // The coins of a won wave land on the money counter's icon; a screen without one gets a bare landing point
    // where the counter stands.
    Engine::Transform* counter = canvas.Find("moneyCounter");
    // Two lookups in a row, and a miss in either ends in null. Find sees only what is already
    // under the canvas, so a money counter has to be added before this call.
    counter = counter != nullptr ? counter->Find("Icon") : nullptr;
    if (counter == nullptr)
    {
        counter = &MakeRect("MoneyTarget", canvas, {-300.0f, 580.0f}, {48.0f, 48.0f});
    }
    // Covers the 1080 x 1920 reference screen, the same area as the main camera's 10.8 x 19.2
    // units at 100 pixels each.
    auto& flights = MakeRect("MoneyFlyingCurrencySpawner", canvas, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    auto& spawner = flights.GetGameObject().AddComponent<Core::FlyingObject::UiFlyingCurrencySpawner>();
    Core::FlyingObject::UiFlyingCurrencySpawner::Settings settings;
    settings.Prefab = FlyingCoinTemplate();
    // Not null by now: it is either the counter's icon or the landing point made above.
    settings.Target = counter;
    // The screen's canvas is measured in pixels, so speed and scatter are too.
    settings.Speed = 2400.0f;
    settings.SpawnRange = 60.0f;
    spawner.Setup(settings);
}
} // namespace Content
