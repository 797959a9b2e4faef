#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Configs/CharacterSkeletonAssetData.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Core::Configs
{
// The look of one unit id: its template, its projectile (ranged units), attack sounds and skeleton variants.
struct CharacterSkin
{
    std::string Id;
    std::shared_ptr<const Engine::ObjectTemplate> Prefab;
    std::shared_ptr<const Engine::ObjectTemplate> Bullet;
    std::vector<Engine::AudioClipPtr> AttackSounds;
    std::vector<CharacterSkeletonAssetData> Assets;
};
} // namespace Core::Configs
