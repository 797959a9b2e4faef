#pragma once

#include <memory>
#include <string>

#include "engine/Scenes/ObjectTemplate.h"

namespace Core::ArenaSkin
{
// The arena decoration of one arena skin id.
struct ArenaSkinData
{
    std::string ArenaSkinId;
    std::shared_ptr<const Engine::ObjectTemplate> Prefab;
};
} // namespace Core::ArenaSkin
