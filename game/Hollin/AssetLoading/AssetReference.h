#pragma once

#include <string>

namespace Hollin::AssetLoading
{
// An editor reference to an asset of type T, by its GUID.
template <class T> struct AssetReference
{
    std::string AssetGuid;
};
} // namespace Hollin::AssetLoading
