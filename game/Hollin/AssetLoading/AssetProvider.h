/*
 * Implements the provider interface over an engine asset catalog and keeps its request records in
 * one list. The typed Load in the base class awaits LoadErased here and then checks the returned
 * type, so this class deals in type-erased assets only. The catalog is held by reference and must
 * outlive the provider.
 */
#pragma once

#include <memory>
#include <vector>

#include "Hollin/AssetLoading/AssetRequestData.h"
#include "Hollin/AssetLoading/IAssetProvider.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/DI/Ctor.h"

namespace Hollin::AssetLoading
{
class AssetProvider : public IAssetProvider
{
public:
    // Over the catalog the container holds (the game's).
    using Inject = Engine::DI::Ctor<Engine::AssetCatalog&>;

    explicit AssetProvider(Engine::AssetCatalog& catalog) : _catalog(catalog) {}

    [[nodiscard]] Engine::EventView<const std::string&> AssetReleased() override { return _assetReleased; }
    void ReleaseAsset(const std::string& key) override;
    void ReleaseAll() override;
    Engine::Task<> WaitForRequestedAssetsLoaded() override;

    // Hands out the list itself, not a copy, so a loop over it must not span a call that changes
    // it.
    [[nodiscard]] const std::vector<std::shared_ptr<AssetRequestData>>& Requests() const { return _assetRequests; }

protected:
    Engine::Task<LoadedAsset> LoadErased(std::string key, AssetUnloadOption unloadOption) override;

private:
    void Release(const std::shared_ptr<AssetRequestData>& request);
    void Forget(const std::shared_ptr<AssetRequestData>& request);

    Engine::Event<const std::string&> _assetReleased;
    Engine::AssetCatalog& _catalog;
    std::vector<std::shared_ptr<AssetRequestData>> _assetRequests;
};
} // namespace Hollin::AssetLoading
