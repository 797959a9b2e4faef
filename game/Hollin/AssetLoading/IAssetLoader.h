#pragma once

#include <memory>
#include <string>

#include "Hollin/AssetLoading/AssetLoadOperation.h"

namespace Hollin::AssetLoading
{
// The asset system under the provider: starts loads by key (or asset GUID) and releases them. Local content only.
class IAssetLoader
{
public:
    virtual ~IAssetLoader() = default;
    [[nodiscard]] virtual std::shared_ptr<AssetLoadOperation> LoadAsync(const std::string& key) = 0;
    virtual void Release(const std::shared_ptr<AssetLoadOperation>& operation) = 0;
};
} // namespace Hollin::AssetLoading
