#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Rendering/Sprite.h"

namespace Core::GameGrid
{
class GearTileSet;
}

namespace Content
{
// The outline tiles of the gears and the board: rounded outer corners, notched inner corners, straight rims and
// the inside, painted procedurally.
class GearTileSprites
{
public:
    // Registers the corner painters (once).
    static void RegisterPainters();
    // One tile set per reward type the gears pay in, in that type's colours.
    [[nodiscard]] static std::vector<std::shared_ptr<const Core::GameGrid::GearTileSet>> GearSets();
    // The tile set gears of an unknown type keep (and the mask tiles use).
    [[nodiscard]] static std::shared_ptr<const Core::GameGrid::GearTileSet> DefaultGearSet();
    // The board's outline around all its cells.
    [[nodiscard]] static std::shared_ptr<const Core::GameGrid::GearTileSet> BoardSet();
    // The colour a reward type's outline is drawn in.
    [[nodiscard]] static Engine::Color RewardColor(const std::string& rewardType);
    // The reward types the gear tables pay in.
    [[nodiscard]] static const std::vector<std::string>& RewardTypes();
    // The sliced fill that rises in a gear of that type.
    [[nodiscard]] static Engine::SpritePtr ProgressSprite(const std::string& rewardType);

    static constexpr float kTileSize = 0.18f;
};
} // namespace Content
