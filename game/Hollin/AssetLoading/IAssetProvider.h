#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "Hollin/AssetLoading/AssetUnloadOption.h"
#include "engine/Assets/AssetReference.h"
#include "engine/Async/Task.h"
#include "engine/DI/TypeNames.h"
#include "engine/Events/EventView.h"
#include "engine/Log/Log.h"

namespace Hollin::AssetLoading
{
// Loads editor assets by key or reference, one shared request per key.
class IAssetProvider
{
public:
    struct LoadedAsset
    {
        std::shared_ptr<void> Asset;
        std::type_index Type = typeid(void);
    };

    virtual ~IAssetProvider() = default;

    // Raised with the key of every released request.
    [[nodiscard]] virtual Engine::EventView<const std::string&> AssetReleased() = 0;

    // The asset as T; nullptr when the load failed or the asset is of another type.
    template <class T> Engine::Task<std::shared_ptr<T>> Load(std::string key, AssetUnloadOption unloadOption)
    {
        LoadedAsset loaded = co_await LoadErased(key, unloadOption);
        if (!loaded.Asset)
        {
            co_return nullptr;
        }
        if (loaded.Type != std::type_index(typeid(T)))
        {
            Engine::Log::Error("Asset " + key + " is a " + Engine::DI::TypeNames::Of(loaded.Type) + ", not a " +
                               Engine::DI::TypeName<T>());
            co_return nullptr;
        }
        co_return std::static_pointer_cast<T>(loaded.Asset);
    }
    template <class T>
    Engine::Task<std::shared_ptr<T>> Load(Engine::AssetReference<T> assetReference, AssetUnloadOption unloadOption)
    {
        return Load<T>(assetReference.AssetGuid, unloadOption);
    }

    template <class T> void ReleaseAsset(const Engine::AssetReference<T>& assetReference)
    {
        ReleaseAsset(assetReference.AssetGuid);
    }
    virtual void ReleaseAsset(const std::string& key) = 0;
    virtual void ReleaseAll() = 0;
    // Ends when no request is still loading, also those made while waiting.
    virtual Engine::Task<> WaitForRequestedAssetsLoaded() = 0;

protected:
    virtual Engine::Task<LoadedAsset> LoadErased(std::string key, AssetUnloadOption unloadOption) = 0;
};
} // namespace Hollin::AssetLoading
