#pragma once

#include <string>

#include "engine/Animation/SkeletonData.h"

namespace Core::Configs
{
// One skeleton variant of a unit skin and the name of its attack animation.
struct CharacterSkeletonAssetData
{
    Engine::SkeletonDataPtr Asset;
    std::string AttackName = "Attack";
};
} // namespace Core::Configs
