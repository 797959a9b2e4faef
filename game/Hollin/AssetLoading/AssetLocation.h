#pragma once

#include <string>
#include <typeindex>

namespace Hollin::AssetLoading
{
// Where one asset of a label lives: its address and the type it loads as.
struct AssetLocation
{
    std::string PrimaryKey;
    std::type_index ResourceType = typeid(void);
};
} // namespace Hollin::AssetLoading
