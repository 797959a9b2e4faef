#pragma once

#include <string>

namespace Engine
{
// A reference to a catalog asset by its GUID, as content fields hold it; T is the type it is expected to load as.
template <class T> struct AssetReference
{
    std::string AssetGuid;

    [[nodiscard]] bool IsSet() const { return !AssetGuid.empty(); }
};
} // namespace Engine
