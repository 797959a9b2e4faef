/*
 * Ties a key to its engine handle and to an unload option. Key and handle have no setters, so a
 * request stays with the load it was made for, while the option can be switched later.
 */
#pragma once

#include <string>

#include "Hollin/AssetLoading/AssetUnloadOption.h"
#include "engine/Assets/AssetHandle.h"

namespace Hollin::AssetLoading
{
// The one request of a key: its load and whether it may be released.
class AssetRequestData
{
public:
    AssetRequestData(std::string key, Engine::AssetHandle handle, AssetUnloadOption unloadOption)
        : _key(std::move(key)), _handle(std::move(handle)), _unloadOption(unloadOption)
    {
    }

    [[nodiscard]] const std::string& Key() const { return _key; }
    [[nodiscard]] const Engine::AssetHandle& Handle() const { return _handle; }
    [[nodiscard]] AssetUnloadOption UnloadOption() const { return _unloadOption; }
    void SetUnloadOption(AssetUnloadOption option) { _unloadOption = option; }
    // Asks the handle on each call instead of caching a flag.
    [[nodiscard]] bool IsLoaded() const { return _handle.IsDone(); }
    // A request marked Never answers false until SetUnloadOption changes it.
    [[nodiscard]] bool CanBeUnloaded() const { return _unloadOption == AssetUnloadOption::Default; }

private:
    std::string _key;
    Engine::AssetHandle _handle;
    AssetUnloadOption _unloadOption;
};
} // namespace Hollin::AssetLoading
