#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/ActionStage/Towers/TowerSkinConfig.h"
#include "Core/ArenaSkin/ArenaSkinData.h"
#include "Core/Configs/CharacterSkinsConfig.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Math/Color.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Content
{
// The fight's look: unit skins and templates, projectiles, the death explosion, the tower stages and the arenas.
// Templates take their services from the container they are spawned through.
class FightContent
{
public:
    // The clips every unit skeleton has: "Show", "Walk", "Idle", "Hit", "Death" and the attack with its "Attack"
    // event part-way through.
    [[nodiscard]] static Engine::SkeletonDataPtr MakeSkeleton(const std::string& name, const std::string& attackName);
    // Skins of the 5 player units and the 13 enemy units, loaded as "Character Skin Config".
    [[nodiscard]] static std::shared_ptr<Core::Configs::CharacterSkinsConfig> MakeCharacterSkinsConfig();
    // The player's tower or the enemy's: intact, two damage stages, destroyed.
    [[nodiscard]] static std::shared_ptr<Core::ActionStage::TowerSkinConfig> MakeTowerSkinConfig(bool enemy);
    // A short burst of particles in one colour that removes itself when done (hits, heals, tower stages).
    [[nodiscard]] static std::shared_ptr<const Engine::ObjectTemplate> MakeBurst(const std::string& name,
                                                                                 Engine::Color color);
    // One decoration per arena skin id: the ground strip under the fight (10.8 x 2.4 world units) and above it a
    // backdrop of sky, far scenery and props (10.8 x 3.6) that fades into the camera's sky at its top.
    [[nodiscard]] static std::vector<Core::ArenaSkin::ArenaSkinData> MakeArenaSkins();
};
} // namespace Content
