#pragma once

#include <string>
#include <typeindex>

namespace Engine
{
// Where an asset of the catalog lives: its address (key) and the type it loads as.
struct ResourceLocation
{
    std::string PrimaryKey;
    std::type_index ResourceType = typeid(void);
};
} // namespace Engine
