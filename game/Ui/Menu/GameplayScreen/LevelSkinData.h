#pragma once

#include <memory>
#include <string>

#include "engine/Scenes/ObjectTemplate.h"

namespace Ui::Menu
{
// The island scene shown for one arena skin.
struct LevelSkinData
{
    std::string ArenaSkinId;
    std::shared_ptr<const Engine::ObjectTemplate> Prefab;
};
} // namespace Ui::Menu
