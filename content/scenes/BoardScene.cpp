#include "scenes/BoardScene.h"

#include "scenes/ContentRects.h"
#include "scenes/TutorialWidgets.h"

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
#include "Core/GameGrid/GridItems/GearItem/GearItemView.h"
#include "Core/GameGrid/GridItems/GearItem/GearMergeViewConfig.h"
#include "Core/GameGrid/GridItems/GearItem/GearRewardView.h"
#include "Core/GameGrid/GridItems/GearItem/GearView.h"
#include "Core/GameGrid/GridItems/GearItem/GearViewBuilder.h"
#include "Core/GameGrid/Installers/GridInstaller.h"
#include "Core/GameGrid/Placement/GameGridPlacement.h"
#include "Core/GameGrid/Placement/PointerDownHandlers/Click/GridItemClickHandler.h"
#include "Core/GameGrid/Placement/PointerDownHandlers/Movement/GridItemPlacementHandler.h"
#include "Core/GameGrid/View/BoardCamera.h"
#include "Core/GameGrid/View/GameGridView.h"
#include "Core/GameGrid/View/GridCell.h"
#include "Core/GameGrid/View/GridCellTypeView.h"
#include "Core/GameGrid/View/GridViewType.h"
#include "Core/GameGrid/View/MoneyCellView.h"
#include "Core/General/GeneralComponentsInstaller.h"
#include "Core/SimpleStageView.h"
#include "Meta/GridConstants.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Camera/Camera.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/DI/SceneContext.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/WorldText.h"

namespace Content
{
namespace
{
using namespace Core::GameGrid;

constexpr const char* kMergeViewConfigKey = "GearMergeViewConfig";
// Sprites draw in their object's x-y plane; this turn lays them onto the board's x-z plane, facing up.
const Engine::Vector3 kFlat{90.0f, 0.0f, 0.0f};

Engine::SpritePtr MakeSprite(std::string name, std::string painter, Engine::Color color, float sizeUnits)
{
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->Name = std::move(name);
    sprite->Painter = std::move(painter);
    sprite->BaseColor = color;
    sprite->Size = {sizeUnits * 100.0f, sizeUnits * 100.0f};
    return sprite;
}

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
    text.SetRichText(true);
    text.SetSortingOrder(order);
    return text;
}

std::shared_ptr<const Engine::ObjectTemplate> CogTemplate()
{
    static const auto cog = std::make_shared<const Engine::ObjectTemplate>(
        "Gear Cog",
        [](Engine::GameObject& root)
        {
            auto& rotationRoot = Engine::GameObject::Create("RotationRoot", root.GetTransform());
            auto& renderer = AddFlatSprite("Cog", rotationRoot.GetTransform(), nullptr, 20, 0.01f);
            root.AddComponentWith<GearView>([&](GearView& view)
                                            { view.Setup(rotationRoot.GetTransform(), &renderer); });
        });
    return cog;
}

// A gear: the pick collider on the root (centred on the shape), the cogs under the builder, the reward label.
void BuildGear(Engine::GameObject& root, bool withLabel)
{
    auto& collider = root.AddComponent<Engine::BoxCollider>();
    auto& view = Engine::GameObject::Create("View", root.GetTransform());
    auto& cogs = Engine::GameObject::Create("Cogs", view.GetTransform());
    auto& builder = view.AddComponentWith<GearViewBuilder>([&](GearViewBuilder& b)
                                                           { b.Setup(CogTemplate(), &collider, cogs.GetTransform()); });
    auto& reward = Engine::GameObject::Create("Reward", root.GetTransform());
    GearRewardView* rewardView = nullptr;
    GearItemView* itemView = nullptr;
    if (withLabel)
    {
        auto& label = AddFlatText("Label", reward.GetTransform(), 0.3f, 40);
        auto& icon = AddFlatSprite("Icon", label.GetTransform(), nullptr, 39);
        icon.GetTransform().SetLocalEulerAngles({});
        icon.GetTransform().SetLocalPosition({0.3f, 0.0f, 0.0f});
        icon.GetTransform().SetLocalScale({0.6f, 0.6f, 0.6f});
        rewardView = &reward.AddComponentWith<GearRewardView>(
            [&](GearRewardView& r) {
                r.Setup(&label, &icon, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f), Engine::Color(1.0f, 0.93f, 0.55f, 1.0f));
            });
        auto& marker =
            AddFlatSprite("RvAd", root.GetTransform(),
                          MakeSprite("rv_marker", "Circle", Engine::Color(0.9f, 0.3f, 0.9f, 1.0f), 0.35f), 45, 0.06f);
        itemView = &root.AddComponentWith<GearItemView>([&](GearItemView& v)
                                                        { v.Setup(&marker, Engine::Vector3(-0.3f, 0.0f, 0.3f)); });
    }
    else
    {
        rewardView = &reward.AddComponent<EmptyGearRewardView>();
    }
    root.AddComponentWith<GearItem>([&](GearItem& gear) { gear.Setup(builder, *rewardView, itemView, nullptr); });
}

} // namespace

std::shared_ptr<GearMergeViewConfig> MakeGearMergeViewConfig()
{
    std::vector<GearMergeViewLevel> views;
    const Engine::Color colors[] = {
        {0.55f, 0.55f, 0.6f, 1.0f}, // the main gear
        {0.8f, 0.62f, 0.3f, 1.0f},  {0.75f, 0.78f, 0.82f, 1.0f},
        {0.95f, 0.8f, 0.25f, 1.0f}, {0.45f, 0.85f, 0.95f, 1.0f},
    };
    for (int level = 0; level < 5; ++level)
    {
        auto name = "gear_level_" + std::to_string(level);
        views.push_back({level, MakeSprite(name, "Gear", colors[level], 0.98f),
                         MakeSprite(name + "_progress", "Circle", colors[level], 0.9f)});
    }
    return std::make_shared<GearMergeViewConfig>(std::move(views), std::vector<GearProgressView>{});
}

namespace
{

} // namespace

std::shared_ptr<const Engine::ObjectTemplate> GearTemplate()
{
    static const auto gear =
        std::make_shared<const Engine::ObjectTemplate>("Gear", [](Engine::GameObject& root) { BuildGear(root, true); });
    return gear;
}

std::shared_ptr<const Engine::ObjectTemplate> MainGearTemplate()
{
    static const auto gear = std::make_shared<const Engine::ObjectTemplate>("Main Gear", [](Engine::GameObject& root)
                                                                            { BuildGear(root, false); });
    return gear;
}

std::shared_ptr<const Engine::ObjectTemplate> GridCellTemplate()
{
    static const auto cell = std::make_shared<const Engine::ObjectTemplate>(
        "Grid Cell",
        [](Engine::GameObject& root)
        {
            auto& scale = Engine::GameObject::Create("Scale", root.GetTransform());
            auto& sprite = AddFlatSprite("Sprite", scale.GetTransform(),
                                         MakeSprite("cell", "Rect", Engine::Color(0.36f, 0.5f, 0.32f, 1.0f), 0.94f), 0);
            auto& locked = AddFlatSprite(
                "Locked", root.GetTransform(),
                MakeSprite("cell_locked", "Rect", Engine::Color(0.2f, 0.2f, 0.22f, 1.0f), 0.94f), 1, 0.005f);
            auto& lockedView = locked.GetGameObject().AddComponent<LockedCellView>();
            auto& money = AddFlatSprite(
                "Money", root.GetTransform(),
                MakeSprite("cell_money", "Rect", Engine::Color(0.45f, 0.38f, 0.2f, 1.0f), 0.94f), 1, 0.005f);
            auto& price = AddFlatText("Price", root.GetTransform(), 0.28f, 2);
            price.GetTransform().SetParent(&money.GetTransform(), false);
            price.GetTransform().SetLocalEulerAngles({});
            auto& moneyView = money.GetGameObject().AddComponentWith<MoneyCellView>(
                [&](MoneyCellView& view)
                {
                    view.SetFlags(Meta::CellFlags::MoneyLock);
                    view.Setup(&price, nullptr);
                });
            auto& typeView = root.AddComponent<GridCellTypeView>();
            typeView.SetViews({Engine::Ref<GridViewType>(&lockedView), Engine::Ref<GridViewType>(&moneyView)});
            root.AddComponentWith<GridCell>([&](GridCell& cell)
                                            { cell.Setup(sprite, scale.GetTransform(), &typeView); });
        });
    return cell;
}

GearRewardsCollector& BuildBoard(Engine::Scene& scene, Engine::DI::SceneContext& context,
                                 Core::General::GeneralComponentsInstaller& general)
{
    auto& cameraObject = Engine::GameObject::Create("Board Camera", scene);
    cameraObject.GetTransform().SetPosition({BoardLayout::kBoardX, BoardLayout::kCameraHeight, BoardLayout::kCameraZ});
    cameraObject.GetTransform().SetEulerAngles(kFlat);
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(BoardLayout::kCameraSize);
    camera.SetViewportRect({0.0f, BoardLayout::kViewportBottom, 1.0f, BoardLayout::kViewportHeight});
    // Drawn over the fight's camera: the scene's camera stacking puts an overlay into the base camera's stack.
    camera.SetRenderType(Engine::CameraRenderType::Overlay);
    auto& boardCamera = cameraObject.AddComponent<BoardCamera>();
    boardCamera.SetCamera(camera);

    auto& board = Engine::GameObject::Create("Board", scene);
    board.GetTransform().SetPosition({BoardLayout::kBoardX, 0.0f, 0.0f});
    auto& cellsRoot = Engine::GameObject::Create("Cells", board.GetTransform());
    auto& itemsRoot = Engine::GameObject::Create("Items", board.GetTransform());
    auto& takenRoot = Engine::GameObject::Create("TakenItem", board.GetTransform());

    auto& view = board.AddComponentWith<GameGridView>([&](GameGridView& v)
                                                      { v.Setup(cellsRoot.GetTransform(), GridCellTemplate()); });
    auto& movement = board.AddComponentWith<GridItemPlacementHandler>(
        [&](GridItemPlacementHandler& handler)
        { handler.Setup(takenRoot.GetTransform(), itemsRoot.GetTransform(), &view); });
    auto& click = board.AddComponent<GridItemClickHandler>();
    auto& placement =
        board.AddComponentWith<GameGridPlacement>([&](GameGridPlacement& p) { p.Setup(movement, click); });
    auto& grid = board.AddComponentWith<GameGrid>(
        [&](GameGrid& g) {
            g.Setup(Meta::GridConstants::CellSize, {-0.5f, -0.5f}, &placement, &view);
        });

    auto& row = Engine::GameObject::Create("OfferRow", scene);
    row.GetTransform().SetPosition({BoardLayout::kBoardX, 0.0f, BoardLayout::kOfferRowZ});
    auto& sortingRoot =
        row.AddComponentWith<GearsSortingRoot>([&](GearsSortingRoot& r) { r.Setup(row.GetTransform(), 0.15f, 7.5f); });
    auto& gearSpawner =
        Engine::GameObject::Create("GearSpawner", board.GetTransform())
            .AddComponentWith<GearSpawner>([&](GearSpawner& spawner)
                                           { spawner.Setup(MainGearTemplate(), GearTemplate(), sortingRoot, 0.8f); });
    auto& collector = board.AddComponent<GearRewardsCollector>();

    auto& installer = context.GetGameObject().AddComponent<GridInstaller>();
    installer.Setup(grid, placement, boardCamera);
    context.AddInstaller(installer);
    general.SetGearSpawner(&gearSpawner);
    return collector;
}

void BuildBoardUi(Engine::Transform& canvas)
{
    auto& prepareViews = MakeRect("PrepareStageViews", canvas, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    auto& root = MakeRect("Root", prepareViews, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    prepareViews.GetGameObject().AddComponent<Core::SimpleStageView>().Setup(Core::GameLoop::GameplayStage::Prepare,
                                                                             &root.GetGameObject());
    auto& button = MakeRect("PlayButton", root, {0.0f, -880.0f}, {320.0f, 110.0f}).GetGameObject();
    button.AddComponent<Engine::Image>().SetColor(Engine::Color(0.3f, 0.75f, 0.35f, 1.0f));
    button.AddComponent<Engine::Button>();
    button.AddComponent<PlayButton>();
    MakeLockable(button);
    button.AddComponent<PlayButtonAnimations>().Setup(nullptr, std::string());
    auto& label =
        MakeRect("Label", dynamic_cast<Engine::RectTransform&>(button.GetTransform()), {0.0f, 0.0f}, {320.0f, 110.0f});
    auto& text = label.GetGameObject().AddComponent<Engine::Text>();
    text.SetText("PLAY");
    text.SetFontSize(56.0f);
}

void RegisterBoardViewConfigs(Engine::AssetCatalog& catalog)
{
    catalog.Register<GearMergeViewConfig>(kMergeViewConfigKey, &MakeGearMergeViewConfig);
    auto& rows = Boot::ConfigsInstallState::Rows();
    const bool listed =
        std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row.Key == kMergeViewConfigKey; });
    if (!listed)
    {
        rows.push_back(Boot::ConfigsInstallState::RowOf<GearMergeViewConfig>(kMergeViewConfigKey));
    }
}
} // namespace Content
