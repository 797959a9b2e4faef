/*
 * Builds the board of the fight scene in code: the gear, cog and cell templates, the board's
 * objects and camera, the buttons under it and its view configs. BuildBoard registers the sorting
 * layers first, then creates the objects from the inside out, because each component's setup takes
 * the ones made before it, and ends by giving the grid's installer to the scene context. The
 * templates are function-local statics, made on first use and shared by later callers.
 * BuildBoardUi works on the canvas alone and shares just the layout constants with the board.
 */
#include "scenes/BoardScene.h"

#include "scenes/ContentRects.h"
#include "scenes/TutorialWidgets.h"

#include "art/GearTileSprites.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Boot/ConfigsInstallState.h"
#include "Core/GameGrid/ButtonPlay/PlayButton.h"
#include "Core/GameGrid/ButtonPlay/PlayButtonAnimations.h"
#include "Core/GameGrid/GearRewardsCollector.h"
#include "Core/GameGrid/GearSpawner/GearSpawner.h"
#include "Core/GameGrid/GearSpawner/GearsSortingRoot.h"
#include "Core/GameGrid/Grid/GameGrid.h"
#include "Core/GameGrid/GridItems/GearItem/GearItem.h"
#include "Core/GameGrid/GridItems/GearItem/GearItemAnimations.h"
#include "Core/GameGrid/GridItems/GearItem/GearItemView.h"
#include "Core/GameGrid/GridItems/GearItem/GearMergeViewConfig.h"
#include "Core/GameGrid/GridItems/GearItem/GearRewardView.h"
#include "Core/GameGrid/GridItems/GearItem/GearView.h"
#include "Core/GameGrid/GridItems/GearItem/GearViewBuilder.h"
#include "Core/GameGrid/GridItems/GridItem/GridItemRandRotation.h"
#include "Core/GameGrid/Installers/GridInstaller.h"
#include "Core/GameGrid/Placement/GameGridPlacement.h"
#include "Core/GameGrid/Placement/GridPlacementSounds.h"
#include "Core/GameGrid/Placement/PointerDownHandlers/Click/GridItemClickHandler.h"
#include "Core/GameGrid/Placement/PointerDownHandlers/Movement/GridItemPlacementHandler.h"
#include "Core/GameGrid/Reroll/RerollAnimation.h"
#include "Core/GameGrid/Reroll/RerollButton.h"
#include "Core/GameGrid/Reroll/RvClickListener.h"
#include "Core/GameGrid/ResourcesCounter/GridResourceCell.h"
#include "Core/GameGrid/ResourcesCounter/GridResourcesCounter.h"
#include "Core/GameGrid/Tiles/CompositeTileBuilder.h"
#include "Core/GameGrid/Tiles/GearProgressView.h"
#include "Core/GameGrid/Tiles/GearTilesBuilder.h"
#include "Core/GameGrid/Tiles/TileMaskBuilder.h"
#include "Core/GameGrid/View/BoardCamera.h"
#include "Core/GameGrid/View/BoardFraming.h"
#include "Core/GameGrid/View/CellViewConfig.h"
#include "Core/GameGrid/View/GameGridView.h"
#include "Core/GameGrid/View/GridBg.h"
#include "Core/GameGrid/View/GridBgPart.h"
#include "Core/GameGrid/View/GridCell.h"
#include "Core/GameGrid/View/GridCellTypeView.h"
#include "Core/GameGrid/View/GridViewType.h"
#include "Core/GameGrid/View/MoneyCellView.h"
#include "Core/General/GeneralComponentsInstaller.h"
#include "Core/SimpleStageView.h"
#include "Hollin/Utils/UI/LockableButtonView.h"
#include "Meta/GridConstants.h"
#include "audio/SoundClips.h"
#include "audio/SoundNames.h"
#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Camera/Camera.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/DI/SceneContext.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Rendering/ParticleBurst.h"
#include "engine/Rendering/SortingLayers.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Rendering/SpriteMaskInteraction.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/UiMaterial.h"
#include "engine/Ui/WorldText.h"

namespace Content
{
namespace
{
using namespace Core::GameGrid;

constexpr const char* kMergeViewConfigKey = "GearMergeViewConfig";
constexpr const char* kCellViewConfigKey = "CellViewConfig";
constexpr const char* kPlayNudgeClip = "PlayButtonNudge";
constexpr const char* kGearShowClip = "GearShow";
constexpr const char* kGearMergeClip = "GearMerge";
constexpr const char* kCogShowClip = "CogShow";
constexpr const char* kCogMergeClip = "CogMerge";
constexpr const char* kRerollNudgeClip = "RerollNudge";
void RegisterBoardSortingLayers()
{
    // Back to front: cells and outlines, cogs, then fills and labels.
    Engine::SortingLayers::Add(BoardSortingLayers::kCogs);
    Engine::SortingLayers::Add(BoardSortingLayers::kProgress);
    // Sprites refer to their painters by name, so the tile painters are registered here too, ahead
    // of the objects that BuildBoard creates.
    GearTileSprites::RegisterPainters();
}

// Sprites draw in their object's x-y plane; this turn lays them onto the board's x-z plane, facing up.
const Engine::Vector3 kFlat{90.0f, 0.0f, 0.0f};

Engine::SpritePtr MakeSprite(std::string name, std::string painter, Engine::Color color, float sizeUnits)
{
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->Name = std::move(name);
    sprite->Painter = std::move(painter);
    sprite->BaseColor = color;
    // The sprite's size counts a hundred to the unit: a cell of 0.94 units becomes 94 by 94.
    sprite->Size = {sizeUnits * 100.0f, sizeUnits * 100.0f};
    return sprite;
}

// Height is an offset along the parent's y, which points up from the board as long as the parent
// itself is not turned. The sprite may be null: the cogs and the reward icons are created without
// a picture.
Engine::SpriteRenderer& AddFlatSprite(const std::string& name, Engine::Transform& parent, Engine::SpritePtr sprite,
                                      int order, float height = 0.0f)
{
    auto& object = Engine::GameObject::Create(name, parent);
    object.GetTransform().SetLocalPosition({0.0f, height, 0.0f});
    object.GetTransform().SetLocalEulerAngles(kFlat);
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSortingOrder(order);
    return renderer;
}

Engine::WorldText& AddFlatText(const std::string& name, Engine::Transform& parent, float fontSize, int order)
{
    auto& object = Engine::GameObject::Create(name, parent);
    object.GetTransform().SetLocalPosition({0.0f, 0.05f, 0.0f});
    object.GetTransform().SetLocalEulerAngles(kFlat);
    auto& text = object.AddComponent<Engine::WorldText>();
    text.SetFontSize(fontSize);
    // Rich text lets a label carry inline tags, such as the sprite tag in the resource counter's
    // format.
    text.SetRichText(true);
    text.SetSortingOrder(order);
    return text;
}

// A clip that scales its object on the board's plane (x and z) through the keys given.
Engine::AnimationClipPtr PlaneScaleClip(const char* name, Engine::AnimationCurve curve, float length)
{
    // One curve drives the three axes, so the object keeps its proportions throughout. For the
    // flat parts beneath it, y merely stretches the small height offsets between them.
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    clip->AddCurve(Engine::AnimatedProperty::ScaleX, curve);
    clip->AddCurve(Engine::AnimatedProperty::ScaleY, curve);
    clip->AddCurve(Engine::AnimatedProperty::ScaleZ, curve);
    // The length is given apart from the keys and should match the last one, as 0.3 and 0.35 do
    // below; a shorter length would stop the clip before it is back at scale 1.
    clip->SetLength(length);
    return clip;
}

Engine::Animation& AddPlaneAnimation(Engine::GameObject& object, const char* showClip, const char* mergeClip)
{
    auto& animation = object.AddComponent<Engine::Animation>();
    // Nothing plays by itself: the views are given the animation and the clip names and start the
    // clips when needed.
    animation.SetPlayAutomatically(false);
    // Showing grows from 0.6 past full size to 1.08 and settles; merging swells from 1 to 1.25 and
    // back. Both end at 1, so the object is left at its normal size whichever played last.
    animation.AddClip(PlaneScaleClip(showClip, {{0.0f, 0.6f}, {0.18f, 1.08f}, {0.3f, 1.0f}}, 0.3f));
    animation.AddClip(PlaneScaleClip(mergeClip, {{0.0f, 1.0f}, {0.12f, 1.25f}, {0.35f, 1.0f}}, 0.35f));
    return animation;
}

Engine::AudioClipPtr BoardSound(const char* name)
{
    return SoundClips::Get(name);
}

std::shared_ptr<const Engine::ObjectTemplate> CogTemplate()
{
    static const auto cog = std::make_shared<const Engine::ObjectTemplate>(
        "Gear Cog",
        [](Engine::GameObject& root)
        {
            // The cog sits under a node of its own, which GearView is given to turn, while the
            // clips scale the root above it. Rotation and scaling so never write to the same
            // transform, and the merge bursts, which hang on the root, do not spin with the cog.
            auto& rotationRoot = Engine::GameObject::Create("RotationRoot", root.GetTransform());
            auto& renderer = AddFlatSprite("Cog", rotationRoot.GetTransform(), nullptr, 20, 0.01f);
            renderer.SetSortingLayerName(BoardSortingLayers::kCogs);
            // One burst per merge level (2, 3, 4), bigger and brighter each level.
            std::vector<Engine::Ref<Engine::ParticleBurst>> effects;
            const Engine::Color sparks[] = {
                {1.0f, 0.95f, 0.6f, 1.0f}, {1.0f, 0.8f, 0.3f, 1.0f}, {0.6f, 0.95f, 1.0f, 1.0f}};
            // Level minus 2 is the step: level 2 lasts 0.45 with 8 particles and a spread of 0.6,
            // level 4 lasts 0.65 with 20 and a spread of 1.0. The same number indexes the three
            // sparks, so a further level needs a further colour.
            for (int level = 2; level <= 4; ++level)
            {
                auto& effect = Engine::GameObject::Create("MergeVfx" + std::to_string(level), root.GetTransform());
                effect.GetTransform().SetLocalPosition({0.0f, 0.05f, 0.0f});
                auto& burst = effect.AddComponent<Engine::ParticleBurst>();
                burst.SetPlayOnAwake(false);
                burst.SetDuration(0.45f + 0.1f * static_cast<float>(level - 2));
                burst.SetCount(8 + 6 * (level - 2));
                burst.SetSpread(0.6f + 0.2f * static_cast<float>(level - 2));
                burst.SetParticleSize(0.12f);
                burst.SetStartColor(sparks[level - 2]);
                burst.SetSortingLayerName(BoardSortingLayers::kProgress);
                burst.SetSortingOrder(1000);
                // Each burst waits as an inactive object with play on awake off, so a new cog
                // shows none until its view picks one.
                effect.SetActive(false);
                effects.emplace_back(&burst);
            }
            auto& animation = AddPlaneAnimation(root, kCogShowClip, kCogMergeClip);
            // The lambda captures this builder's locals by reference and moves the effects out, so
            // it must run within this call, and the list must not be used after it.
            root.AddComponentWith<GearView>(
                [&](GearView& view)
                {
                    view.Setup(rotationRoot.GetTransform(), &renderer);
                    view.SetMergeEffects(std::move(effects));
                    view.SetAnimation(&animation, kCogShowClip, kCogMergeClip);
                });
        });
    return cog;
}

// The outline, its masks and the progress fill of a gear, all lying flat at the gear's centre.
CompositeTileBuilder& AddOutline(Engine::GameObject& visual, GearRewardView* rewardView)
{
    auto& outline = Engine::GameObject::Create("Outline", visual.GetTransform());
    // The outline, the mask and the fill are each turned flat on their own node, because the
    // visual above them is not turned.
    outline.GetTransform().SetLocalEulerAngles(kFlat);
    auto& main = outline.AddComponent<GearTilesBuilder>();
    main.SetTileSet(GearTileSprites::DefaultGearSet());
    auto& maskObject = Engine::GameObject::Create("OutlineMask", visual.GetTransform());
    maskObject.GetTransform().SetLocalEulerAngles(kFlat);
    auto& mask = maskObject.AddComponent<TileMaskBuilder>();
    // The mask uses the same tile set as the outline, so the area it opens has the outline's
    // shape. With another set the fill would spill over the border or stop short of it.
    mask.SetTileSet(GearTileSprites::DefaultGearSet());
    mask.SetSortingLayerName(BoardSortingLayers::kProgress);

    auto& progressObject = Engine::GameObject::Create("Progress", visual.GetTransform());
    progressObject.GetTransform().SetLocalEulerAngles(kFlat);
    // The turn stays on the Progress object and the fill hangs under an inner root. The progress
    // view gets that inner root, so what it does there leaves the flat turn alone.
    auto& progressRoot = Engine::GameObject::Create("Root", progressObject.GetTransform());
    auto& fillObject = Engine::GameObject::Create("Fill", progressRoot.GetTransform());
    auto& fill = fillObject.AddComponent<Engine::SpriteRenderer>();
    fill.SetSortingLayerName(BoardSortingLayers::kProgress);
    // The fill is drawn only where the mask covers it, so a simple disc takes on the shape of the
    // gear. Mask and fill are put on the same sorting layer.
    fill.SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    auto& progress = progressObject.AddComponentWith<GearProgressView>([&](GearProgressView& p)
                                                                       { p.Setup(fill, progressRoot.GetTransform()); });

    // This builder ties the parts together: it gets the outline, the mask, the progress fill, the
    // tile sets and the reward view, and the gear's view builder is later handed this one object
    // instead of the separate parts.
    auto& tiles = visual.AddComponent<CompositeTileBuilder>();
    tiles.Setup(main, mask, progress, GearTileSprites::GearSets(), rewardView);
    return tiles;
}

// A gear: the pick collider on the root (centred on the shape); under the animated visual, the cogs under the
// builder and the outline with its fill; the reward label.
void BuildGear(Engine::GameObject& root, bool withLabel)
{
    auto& collider = root.AddComponent<Engine::BoxCollider>();
    // The clips play on Visual, below the root, so the show and merge scaling does not reach the
    // pick collider: a gear can be hit over its full area even while it is still growing.
    auto& visual = Engine::GameObject::Create("Visual", root.GetTransform());
    auto& view = Engine::GameObject::Create("View", visual.GetTransform());
    auto& cogs = Engine::GameObject::Create("Cogs", view.GetTransform());
    auto& reward = Engine::GameObject::Create("Reward", visual.GetTransform());
    GearRewardView* rewardView = nullptr;
    GearItemView* itemView = nullptr;
    // The label marks a gear the player can be offered; the main gear is built without it. Both
    // branches set the reward view, which is dereferenced further down, while the item view stays
    // null for the main gear.
    if (withLabel)
    {
        auto& label = AddFlatText("Label", reward.GetTransform(), 0.3f, 40);
        label.SetSortingLayerName(BoardSortingLayers::kProgress);
        auto& icon = AddFlatSprite("Icon", label.GetTransform(), nullptr, 39);
        icon.SetSortingLayerName(BoardSortingLayers::kProgress);
        // The icon hangs under the label, which already lies flat. The turn that AddFlatSprite
        // gave it would come on top and stand it on edge, so it is cleared.
        icon.GetTransform().SetLocalEulerAngles({});
        // Moves the icon 0.3 to the side of the label's centre, measured in the label's own turned
        // space.
        icon.GetTransform().SetLocalPosition({0.3f, 0.0f, 0.0f});
        icon.GetTransform().SetLocalScale({0.6f, 0.6f, 0.6f});
        // Each offered gear's icon sits at a slight random tilt.
        icon.GetGameObject().AddComponent<GridItemRandRotation>().SetAxes(false, false, true);
        rewardView = &reward.AddComponentWith<GearRewardView>(
            [&](GearRewardView& r) {
                r.Setup(&label, &icon, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f), Engine::Color(1.0f, 0.93f, 0.55f, 1.0f));
            });
        // Hung on the root and not on the visual, the marker keeps its size while the clips scale
        // the gear. Its order of 1000 puts it over the label at 40 and the icon at 39 on the same
        // layer.
        auto& marker =
            AddFlatSprite("RvAd", root.GetTransform(),
                          MakeSprite("rv_marker", "Circle", Engine::Color(0.9f, 0.3f, 0.9f, 1.0f), 0.35f), 1000, 0.06f);
        marker.SetSortingLayerName(BoardSortingLayers::kProgress);
        itemView = &root.AddComponentWith<GearItemView>([&](GearItemView& v)
                                                        { v.Setup(&marker, Engine::Vector3(-0.3f, 0.0f, 0.3f)); });
    }
    else
    {
        // An empty view stands in for the label, so the outline and the gear item get a reward
        // view either way and need no case for the main gear.
        rewardView = &reward.AddComponent<EmptyGearRewardView>();
    }
    // From here the order is fixed by the references: the outline takes the reward view, the view
    // builder takes the outline's tiles, and the gear item at the end takes the builder, the
    // reward view and the animations.
    auto& tiles = AddOutline(visual, rewardView);
    // The builder gets what depends on a gear's shape: the template for its cogs, the node to put
    // them under, the collider and the tiles. None of these has its final form yet when the
    // template has run.
    auto& builder = view.AddComponentWith<GearViewBuilder>(
        [&](GearViewBuilder& b) { b.Setup(CogTemplate(), &collider, cogs.GetTransform(), &tiles); });
    auto& animation = AddPlaneAnimation(visual, kGearShowClip, kGearMergeClip);
    auto& animations = root.AddComponentWith<GearItemAnimations>(
        [&](GearItemAnimations& a)
        { a.Setup(&animation, kGearShowClip, kGearMergeClip, BoardSound(BoardSounds::kGearMerge)); });
    // Added last because its setup takes references to the finished parts; a new part that the
    // gear needs has to be created above this line.
    root.AddComponentWith<GearItem>(
        [&](GearItem& gear)
        {
            gear.Setup(builder, *rewardView, itemView, &animations);
            // The main gear drives the board from its cell: a press must never take it.
            gear.SetCanMove(withLabel);
        });
}

} // namespace

std::shared_ptr<GearMergeViewConfig> MakeGearMergeViewConfig()
{
    std::vector<GearMergeViewLevel> views;
    // Indexed by merge level, starting with the main gear at 0. The loop below runs over exactly
    // these five, so its bound and this list must change together.
    const Engine::Color colors[] = {
        {0.55f, 0.55f, 0.6f, 1.0f}, // the main gear
        {0.8f, 0.62f, 0.3f, 1.0f},  {0.75f, 0.78f, 0.82f, 1.0f},
        {0.95f, 0.8f, 0.25f, 1.0f}, {0.45f, 0.85f, 0.95f, 1.0f},
    };
    for (int level = 0; level < 5; ++level)
    {
        auto name = "gear_level_" + std::to_string(level);
        // Each level gives two sprites in one colour: a gear of 0.98 units, nearly a full cell,
        // and a plain disc of 0.9 for its progress. Level 3, for example, yields gear_level_3 and
        // gear_level_3_progress.
        views.push_back({level, MakeSprite(name, "Gear", colors[level], 0.98f),
                         MakeSprite(name + "_progress", "Circle", colors[level], 0.9f)});
    }
    std::vector<GearMergeViewConfig::GearProgressView> progressViews;
    // Besides the sprites per level, each reward type gets its own progress sprite; the types come
    // from the same list that the resource counter's row is built from.
    for (const auto& type : GearTileSprites::RewardTypes())
    {
        progressViews.push_back({type, GearTileSprites::ProgressSprite(type)});
    }
    return std::make_shared<GearMergeViewConfig>(std::move(views), std::move(progressViews));
}

namespace
{

} // namespace

std::shared_ptr<const Engine::ObjectTemplate> GearTemplate()
{
    // Passing true adds the label with its icon, the ad marker and the item view, and also lets
    // the gear be moved.
    static const auto gear =
        std::make_shared<const Engine::ObjectTemplate>("Gear", [](Engine::GameObject& root) { BuildGear(root, true); });
    return gear;
}

std::shared_ptr<const Engine::ObjectTemplate> MainGearTemplate()
{
    // The same builder with false: no label, no marker, no item view, and a gear that cannot be
    // moved.
    static const auto gear = std::make_shared<const Engine::ObjectTemplate>("Main Gear", [](Engine::GameObject& root)
                                                                            { BuildGear(root, false); });
    return gear;
}

namespace
{
// A burst of coins where a money-locked cell was bought.
std::shared_ptr<const Engine::ObjectTemplate> MoneyUnlockEffect()
{
    static const auto effect =
        std::make_shared<const Engine::ObjectTemplate>("Money Unlock Vfx",
                                                       [](Engine::GameObject& root)
                                                       {
                                                           // Play on awake is left at its default here, whereas
                                                           // the cog's bursts switch it off and wait inside
                                                           // their cog.
                                                           auto& burst = root.AddComponent<Engine::ParticleBurst>();
                                                           burst.SetDuration(0.6f);
                                                           burst.SetCount(14);
                                                           burst.SetSpread(0.7f);
                                                           burst.SetParticleSize(0.14f);
                                                           burst.SetStartColor(GearTileSprites::RewardColor("money"));
                                                           burst.SetSortingLayerName(BoardSortingLayers::kProgress);
                                                           // Puts the coins above the gears' labels and icons,
                                                           // which use 39 and 40 on this layer.
                                                           burst.SetSortingOrder(1000);
                                                       });
    return effect;
}
} // namespace

std::shared_ptr<const Engine::ObjectTemplate> GridCellTemplate()
{
    static const auto cell = std::make_shared<const Engine::ObjectTemplate>(
        "Grid Cell",
        [](Engine::GameObject& root)
        {
            // This node holds the base sprite alone. GridCell gets it as the transform to scale,
            // so a change of scale leaves the lock and money covers, which hang on the root, at
            // full size.
            auto& scale = Engine::GameObject::Create("Scale", root.GetTransform());
            auto& sprite = AddFlatSprite("Sprite", scale.GetTransform(),
                                         MakeSprite("cell", "Rect", Engine::Color(0.36f, 0.5f, 0.32f, 1.0f), 0.94f), 0);
            // The lock cover has the size of the base sprite and lies just over it, both by order,
            // 1 against 0, and by a height of 0.005. The money cover below is placed the same way.
            auto& locked = AddFlatSprite(
                "Locked", root.GetTransform(),
                MakeSprite("cell_locked", "Rect", Engine::Color(0.2f, 0.2f, 0.22f, 1.0f), 0.94f), 1, 0.005f);
            auto& lockedView = locked.GetGameObject().AddComponent<LockedCellView>();
            auto& money = AddFlatSprite(
                "Money", root.GetTransform(),
                MakeSprite("cell_money", "Rect", Engine::Color(0.45f, 0.38f, 0.2f, 1.0f), 0.94f), 1, 0.005f);
            auto& price = AddFlatText("Price", root.GetTransform(), 0.28f, 2);
            // Moves the price under the money cover, so it goes wherever the cover goes. False
            // keeps the local values rather than the world pose.
            price.GetTransform().SetParent(&money.GetTransform(), false);
            // The cover is already turned flat, so the price must drop its own turn or it would be
            // turned twice.
            price.GetTransform().SetLocalEulerAngles({});
            auto& moneyView = money.GetGameObject().AddComponentWith<MoneyCellView>(
                [&](MoneyCellView& view)
                {
                    view.SetFlags(Meta::CellFlags::MoneyLock);
                    view.Setup(&price, MoneyUnlockEffect());
                });
            auto& typeView = root.AddComponent<GridCellTypeView>();
            // The type view gets both covers as one list of GridViewType, so a new kind of cell
            // cover has to be added here as well as created above.
            typeView.SetViews({Engine::Ref<GridViewType>(&lockedView), Engine::Ref<GridViewType>(&moneyView)});
            root.AddComponentWith<GridCell>([&](GridCell& cell)
                                            { cell.Setup(sprite, scale.GetTransform(), &typeView); });
        });
    return cell;
}

namespace
{
// The outline around all the cells and the shadow under the board.
GridBg& AddBoardBackground(Engine::GameObject& board)
{
    auto& bg = Engine::GameObject::Create("GridBg", board.GetTransform());
    auto& outline = Engine::GameObject::Create("Outline", bg.GetTransform());
    outline.GetTransform().SetLocalEulerAngles(kFlat);
    auto& builder = outline.AddComponent<GearTilesBuilder>();
    builder.SetTileSet(GearTileSprites::BoardSet());
    // Behind the cells, whose base sprites have order 0, and in front of the shadow at -20.
    builder.SetOrder(-10);
    // The shadow is a square of one unit at first; the background component is given it together
    // with the outline. It lies 0.01 under the board's plane as well as last in order, so it stays
    // beneath the cells.
    auto& shadow =
        AddFlatSprite("Shadow", bg.GetTransform(),
                      MakeSprite("board_shadow", "Rect", Engine::Color(0.0f, 0.0f, 0.0f, 0.35f), 1.0f), -20, -0.01f);
    shadow.GetGameObject().AddComponent<GridBgPart>().Setup(shadow);
    auto& gridBg = bg.AddComponent<GridBg>();
    gridBg.Setup(builder, 0.0f, &shadow, -0.12f, {1.3f, 1.3f});
    return gridBg;
}

// One rate label per reward type, in a row beyond the board's far edge.
GridResourcesCounter& AddResourcesCounter(Engine::GameObject& board)
{
    auto& row = Engine::GameObject::Create("GridResourcesCounter", board.GetTransform());
    std::vector<GridResourceCell*> cells;
    const auto& types = GearTileSprites::RewardTypes();
    const float spacing = 0.9f;
    for (size_t i = 0; i < types.size(); ++i)
    {
        auto& cell = Engine::GameObject::Create("GridResourceCell_" + types[i], row.GetTransform());
        // Centres the row on its own origin: three types would stand at -0.9, 0 and 0.9, four at
        // -1.35, -0.45, 0.45 and 1.35. The index is cast before the subtraction, since unsigned
        // values would wrap for the cells left of the centre. With no types the loop does not run,
        // so the size minus one is never taken of zero.
        const float x = (static_cast<float>(i) - static_cast<float>(types.size() - 1) / 2.0f) * spacing;
        cell.GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
        auto& label = AddFlatText("Label", cell.GetTransform(), 0.22f, 50);
        // The label takes its reward's colour, from the same source as the burst of coins over a
        // bought cell.
        label.SetColor(GearTileSprites::RewardColor(types[i]));
        auto& resourceCell = cell.AddComponent<GridResourceCell>();
        resourceCell.Setup(types[i], &label, "<sprite name={0}>{1}/s");
        // The counter keeps plain pointers to the cells, which are components of objects under its
        // own row.
        cells.push_back(&resourceCell);
    }
    auto& counter = row.AddComponent<GridResourcesCounter>();
    counter.Setup(std::move(cells), 0.3f);
    return counter;
}
} // namespace

// Wires the whole board and returns the rewards collector for the caller to connect. The scene
// owns the created objects; the context and the general installer must already exist, as both are
// given parts of the board at the end.
GearRewardsCollector& BuildBoard(Engine::Scene& scene, Engine::DI::SceneContext& context,
                                 Core::General::GeneralComponentsInstaller& general)
{
    // Must come first: the renderers made below name these layers.
    RegisterBoardSortingLayers();
    auto& cameraObject = Engine::GameObject::Create("Board Camera", scene);
    cameraObject.GetTransform().SetPosition({BoardLayout::kBoardX, BoardLayout::kCameraHeight, BoardLayout::kCameraZ});
    // The same turn that lays sprites flat points the camera straight down at them.
    cameraObject.GetTransform().SetEulerAngles(kFlat);
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(BoardLayout::kCameraSize);
    // The view takes the full width and starts at kViewportBottom, which leaves the strip below it
    // free for the play and reroll buttons.
    camera.SetViewportRect({0.0f, BoardLayout::kViewportBottom, 1.0f, BoardLayout::kViewportHeight});
    // Drawn over the fight's camera: the scene's camera stacking puts an overlay into the base camera's stack.
    camera.SetRenderType(Engine::CameraRenderType::Overlay);
    auto& boardCamera = cameraObject.AddComponent<BoardCamera>();
    boardCamera.SetCamera(camera);

    auto& board = Engine::GameObject::Create("Board", scene);
    board.GetTransform().SetPosition({BoardLayout::kBoardX, 0.0f, 0.0f});
    // Cells, placed items and the item in hand have separate parents. The placement handler gets
    // the last two, so an item can change hands between them without mixing with the cells.
    auto& cellsRoot = Engine::GameObject::Create("Cells", board.GetTransform());
    auto& itemsRoot = Engine::GameObject::Create("Items", board.GetTransform());
    auto& takenRoot = Engine::GameObject::Create("TakenItem", board.GetTransform());

    auto& view = board.AddComponentWith<GameGridView>([&](GameGridView& v)
                                                      { v.Setup(cellsRoot.GetTransform(), GridCellTemplate()); });
    // The background and the counter are built as arguments here, after the view they belong to
    // and before the grid that takes the view.
    view.SetViews(&AddBoardBackground(board), &AddResourcesCounter(board));
    auto& movement = board.AddComponentWith<GridItemPlacementHandler>(
        [&](GridItemPlacementHandler& handler)
        { handler.Setup(takenRoot.GetTransform(), itemsRoot.GetTransform(), &view); });
    // Pressing an item can mean a move or a click. Each has its handler, and the placement
    // component is given both.
    auto& click = board.AddComponent<GridItemClickHandler>();
    auto& placement =
        board.AddComponentWith<GameGridPlacement>([&](GameGridPlacement& p) { p.Setup(movement, click); });
    // The grid is added after the placement and the view because it holds pointers to both; it is
    // the one the installer passes on.
    auto& grid = board.AddComponentWith<GameGrid>(
        [&](GameGrid& g) {
            g.Setup(Meta::GridConstants::CellSize, {-0.5f, -0.5f}, &placement, &view);
        });

    // The row belongs to the scene and not to the board, so the framing can place it without
    // moving the board. The position set here is just where it starts.
    auto& row = Engine::GameObject::Create("OfferRow", scene);
    row.GetTransform().SetPosition({BoardLayout::kBoardX, 0.0f, BoardLayout::kOfferRowZ});
    // Each level frames the view on its own board and puts the row just under it.
    board.AddComponent<BoardFraming>().Setup(&camera, &board.GetTransform(), &row.GetTransform(), {});
    auto& sortingRoot =
        row.AddComponentWith<GearsSortingRoot>([&](GearsSortingRoot& r) { r.Setup(row.GetTransform(), 0.15f, 7.5f); });
    // The spawner gets the main gear's template first and the offered gear's second. Both have the
    // same type, so swapping them would still compile, yet would give an unmovable gear in the
    // offer.
    auto& gearSpawner =
        Engine::GameObject::Create("GearSpawner", board.GetTransform())
            .AddComponentWith<GearSpawner>([&](GearSpawner& spawner)
                                           { spawner.Setup(MainGearTemplate(), GearTemplate(), sortingRoot); });
    auto& collector = board.AddComponent<GearRewardsCollector>();
    board.AddComponent<RvClickListener>();
    board.AddComponent<GridPlacementSounds>().Setup(BoardSound(BoardSounds::kItemTaken),
                                                    BoardSound(BoardSounds::kItemPlaced),
                                                    BoardSound(BoardSounds::kItemUpgraded));

    // The installer sits on the context's own object and is filled before it is added to the
    // context, so its references are set by the time the context can use it.
    auto& installer = context.GetGameObject().AddComponent<GridInstaller>();
    installer.Setup(grid, placement, boardCamera);
    context.AddInstaller(installer);
    // The general installer was made before the board, so it learns of the spawner through this
    // setter.
    general.SetGearSpawner(&gearSpawner);
    return collector;
}

namespace
{
// A short swell of a button's scale: the play and reroll buttons' nudges.
Engine::AnimationClipPtr NudgeClip(const char* name)
{
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    // A swell that dies away: up to 1.12, down to 0.96, up to 1.06 and back to 1 at 0.6, which is
    // also the clip's length. The button ends at its normal size.
    const Engine::AnimationCurve scale{{0.0f, 1.0f}, {0.15f, 1.12f}, {0.3f, 0.96f}, {0.45f, 1.06f}, {0.6f, 1.0f}};
    // A button lies in the canvas plane, so x and y are enough here, unlike the board's clips.
    clip->AddCurve(Engine::AnimatedProperty::ScaleX, scale);
    clip->AddCurve(Engine::AnimatedProperty::ScaleY, scale);
    clip->SetLength(0.6f);
    return clip;
}

Engine::Animation& AddNudge(Engine::GameObject& button, const char* clipName)
{
    auto& animation = button.AddComponent<Engine::Animation>();
    animation.SetPlayAutomatically(false);
    animation.AddClip(NudgeClip(clipName));
    return animation;
}

RerollButton& AddRerollButton(Engine::RectTransform& root)
{
    // Beside the play button, in the strip under the board's viewport.
    auto& rerollRect = MakeRect("RerollButton", root, {380.0f, 0.0f}, {220.0f, 110.0f});
    // Both anchors sit on the same point, so the button keeps its size on any screen and only its
    // place follows the layout. With a viewport bottom of 0.3, for example, the centre would lie
    // at 0.15 of the height. The offset of 380 sets the button's left edge at 270, clear of the
    // play button, which ends at 160.
    const Engine::Vector2 stripCentre{0.5f, BoardLayout::kViewportBottom / 2.0f};
    rerollRect.SetAnchors(stripCentre, stripCentre);
    auto& button = rerollRect.GetGameObject();
    button.AddComponent<Engine::Image>().SetColor(Engine::Color(0.95f, 0.72f, 0.2f, 1.0f));
    button.AddComponent<Engine::Button>();
    // The button gets a greyscale material of its own, which the lockable view holds for drawing
    // it greyed out.
    auto grey = Engine::UiMaterial::Create("Grayscale");
    grey->SetGrayscale(true);
    button.AddComponent<Hollin::Utils::LockableButtonView>().SetGrayScale(grey);
    // MakeRect gave the button a RectTransform, so the cast holds; on an object with a plain
    // transform this reference cast would throw.
    auto& buttonRect = dynamic_cast<Engine::RectTransform&>(button.GetTransform());
    auto& caption = MakeRect("Caption", buttonRect, {0.0f, 24.0f}, {220.0f, 50.0f}).GetGameObject();
    auto& captionText = caption.AddComponent<Engine::Text>();
    captionText.SetText("REROLL");
    captionText.SetFontSize(34.0f);
    // Caption and price are two lines of 50 each, centred at 24 and -26: they meet at -1 and fill
    // 49 to -51 of a button that reaches 55 either way.
    auto& price = MakeRect("LabelPrice", buttonRect, {0.0f, -26.0f}, {220.0f, 50.0f}).GetGameObject();
    auto& priceText = price.AddComponent<Engine::Text>();
    priceText.SetRichText(true);
    priceText.SetFontSize(36.0f);
    auto& reroll = button.AddComponent<RerollButton>();
    reroll.Setup(&priceText, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f), Engine::Color(0.9f, 0.2f, 0.15f, 1.0f));
    // The clip's name is passed twice: to create the clip and to tell the component which one to
    // play. The two must agree.
    button.AddComponent<RerollAnimation>().Setup(&reroll, &AddNudge(button, kRerollNudgeClip), kRerollNudgeClip);
    return reroll;
}
} // namespace

void BuildBoardUi(Engine::Transform& canvas)
{
    auto& prepareViews = MakeRect("PrepareStageViews", canvas, {0.0f, 0.0f}, {0.0f, 0.0f});
    prepareViews.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The stage view sits on the outer object and is given this inner one to switch. If it
    // switched its own object, it would turn itself off along with the buttons.
    auto& root = MakeRect("Root", prepareViews, {0.0f, 0.0f}, {0.0f, 0.0f});
    root.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // Ties the buttons to the Prepare stage; whatever is put under the root, as both buttons are,
    // comes and goes with it.
    prepareViews.GetGameObject().AddComponent<Core::SimpleStageView>().Setup(Core::GameLoop::GameplayStage::Prepare,
                                                                             &root.GetGameObject());
    // Built before the play button, whose animations take a pointer to it.
    auto& reroll = AddRerollButton(root);
    // In the strip under the board's viewport, whatever the screen's shape.
    auto& buttonRect = MakeRect("PlayButton", root, {0.0f, 0.0f}, {320.0f, 110.0f});
    // The same centre as the reroll button's, so the two stand on one line.
    const Engine::Vector2 stripCentre{0.5f, BoardLayout::kViewportBottom / 2.0f};
    buttonRect.SetAnchors(stripCentre, stripCentre);
    auto& button = buttonRect.GetGameObject();
    button.AddComponent<Engine::Image>().SetColor(Engine::Color(0.3f, 0.75f, 0.35f, 1.0f));
    button.AddComponent<Engine::Button>();
    button.AddComponent<PlayButton>();
    MakeLockable(button);
    button.AddComponent<PlayButtonAnimations>().Setup(&reroll, &AddNudge(button, kPlayNudgeClip), kPlayNudgeClip);
    // The label is as large as the button, so the text is laid out over its whole face.
    auto& label =
        MakeRect("Label", dynamic_cast<Engine::RectTransform&>(button.GetTransform()), {0.0f, 0.0f}, {320.0f, 110.0f});
    auto& text = label.GetGameObject().AddComponent<Engine::Text>();
    text.SetText("PLAY");
    text.SetFontSize(56.0f);
}

std::shared_ptr<CellViewConfig> MakeCellViewConfig()
{
    std::vector<CellViewConfig::ColorByState> colors;
    // The states are listed by hand, so a new one gets no colour in the config until it is added
    // here.
    for (auto state : {GridPointState::Default, GridPointState::Busy, GridPointState::PreviewOk,
                       GridPointState::PreviewError, GridPointState::PreviewMerge})
    {
        // The colours are read from GridCell's own table, so the config starts out equal to what
        // the cell uses and the values are kept in one place.
        colors.push_back({state, GridCell::ViewOf(state).Color});
    }
    return std::make_shared<CellViewConfig>(std::move(colors));
}

void RegisterBoardViewConfigs(Engine::AssetCatalog& catalog)
{
    // Both configs go into the catalog, but only the merge config also gets a row in the boot's
    // install list.
    catalog.Register<GearMergeViewConfig>(kMergeViewConfigKey, &MakeGearMergeViewConfig);
    catalog.Register<CellViewConfig>(kCellViewConfigKey, &MakeCellViewConfig);
    auto& rows = Boot::ConfigsInstallState::Rows();
    const bool listed =
        std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row.Key == kMergeViewConfigKey; });
    // The rows outlive this call; without the check a second registration would list the merge
    // config twice.
    if (!listed)
    {
        rows.push_back(Boot::ConfigsInstallState::RowOf<GearMergeViewConfig>(kMergeViewConfigKey));
    }
}
} // namespace Content
