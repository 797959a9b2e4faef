#pragma once

#include <memory>
#include <string>

#include "Hollin/AssetLoading/AssetLoadOperation.h"
#include "Hollin/AssetLoading/AssetUnloadOption.h"

namespace Hollin::AssetLoading
{
// The one request of a key: its load and whether it may be released.
class AssetRequestData
{
public:
    AssetRequestData(std::string key, std::shared_ptr<AssetLoadOperation> handle, AssetUnloadOption unloadOption)
        : _key(std::move(key)), _handle(std::move(handle)), _unloadOption(unloadOption)
    {
    }

    [[nodiscard]] const std::string& Key() const { return _key; }
    [[nodiscard]] const std::shared_ptr<AssetLoadOperation>& Handle() const { return _handle; }
    [[nodiscard]] AssetUnloadOption UnloadOption() const { return _unloadOption; }
    void SetUnloadOption(AssetUnloadOption option) { _unloadOption = option; }
    [[nodiscard]] bool IsLoaded() const { return _handle->IsDone(); }
    [[nodiscard]] bool CanBeUnloaded() const { return _unloadOption == AssetUnloadOption::Default; }

private:
    std::string _key;
    std::shared_ptr<AssetLoadOperation> _handle;
    AssetUnloadOption _unloadOption;
};
} // namespace Hollin::AssetLoading
