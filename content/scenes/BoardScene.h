#pragma once

#include <memory>

namespace Engine
{
class AssetCatalog;
class ObjectTemplate;
class Scene;
class Transform;
namespace DI
{
class SceneContext;
}
} // namespace Engine

namespace Core::General
{
class GeneralComponentsInstaller;
}

namespace Core::GameGrid
{
class GearMergeViewConfig;
class GearRewardsCollector;
} // namespace Core::GameGrid

namespace Content
{
// Where the board lies: flat in the world's x-z plane, well to the side of the fight, under its own camera that
// looks down on it and draws in the lower part of the screen.
struct BoardLayout
{
    static constexpr float kBoardX = 100.0f;
    static constexpr float kOfferRowZ = -3.1f;
    static constexpr float kCameraHeight = 10.0f;
    static constexpr float kCameraZ = -0.75f;
    static constexpr float kCameraSize = 3.3f;
    static constexpr float kViewportBottom = 0.08f;
    static constexpr float kViewportHeight = 0.42f;
};

// The sorting layers of the board's gears, behind to front after "Default" (cells and outlines).
struct BoardSortingLayers
{
    static constexpr const char* kCogs = "GearCogs";
    static constexpr const char* kProgress = "GearProgress";
};

// The names of the board's sound clips.
struct BoardSounds
{
    static constexpr const char* kItemTaken = "grid_item_taken";
    static constexpr const char* kItemPlaced = "grid_item_placed";
    static constexpr const char* kItemUpgraded = "grid_item_upgraded";
    static constexpr const char* kGearMerge = "gear_merge";
};

// The board's part of the "Gameplay" scene: its camera, the grid of cells with its view and input, the offer row
// with the gear spawner, the reward dispatch and the board's installer. Returns the reward dispatch so that the
// fight can be handed to it.
Core::GameGrid::GearRewardsCollector& BuildBoard(Engine::Scene& scene, Engine::DI::SceneContext& context,
                                                 Core::General::GeneralComponentsInstaller& general);

// The board's part of the "GameplayUI" scene, under the screen's canvas: the play button, shown during Prepare.
void BuildBoardUi(Engine::Transform& canvas);

// The gear and cell templates (also used by tests that build a board of their own).
[[nodiscard]] std::shared_ptr<const Engine::ObjectTemplate> GearTemplate();
[[nodiscard]] std::shared_ptr<const Engine::ObjectTemplate> MainGearTemplate();
[[nodiscard]] std::shared_ptr<const Engine::ObjectTemplate> GridCellTemplate();

// The cog sprite of every gear level (level 0 is the main gear's).
[[nodiscard]] std::shared_ptr<Core::GameGrid::GearMergeViewConfig> MakeGearMergeViewConfig();

// Registers the view configuration "GearMergeViewConfig" (the cog sprite of every gear level) in the catalog and in
// the boot's view-configuration install.
void RegisterBoardViewConfigs(Engine::AssetCatalog& catalog);
} // namespace Content
