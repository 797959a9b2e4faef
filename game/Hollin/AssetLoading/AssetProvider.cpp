/*
 * Loads assets by key through the catalog and keeps one shared request per key. A load joins or
 * creates the request and waits on its handle; a failure removes it from the list, a success
 * leaves it there until released. Releasing forgets the request, gives the handle back to the
 * catalog and then announces the key.
 */
#include "Hollin/AssetLoading/AssetProvider.h"

#include <algorithm>

#include "engine/Async/WhenAll.h"

namespace Hollin::AssetLoading
{
Engine::Task<IAssetProvider::LoadedAsset> AssetProvider::LoadErased(std::string key, AssetUnloadOption unloadOption)
{
    auto found = std::find_if(_assetRequests.begin(), _assetRequests.end(),
                              [&](const std::shared_ptr<AssetRequestData>& r) { return r->Key() == key; });
    std::shared_ptr<AssetRequestData> request;
    if (found == _assetRequests.end())
    {
        // Listed before any wait, so that an overlapping load of the key shares this one.
        request = std::make_shared<AssetRequestData>(key, _catalog.Load(key), unloadOption);
        _assetRequests.push_back(request);
    }
    else
    {
        // The request keeps the unload option of the load that created it; the one passed by a
        // joining load is ignored.
        request = *found;
    }
    auto handle = request->Handle();
    try
    {
        auto completion = handle.Completion();
        co_await completion;
    }
    catch (...)
    {
        // A failed request is not kept, so that a later load of the key tries again.
        Engine::Log::Error("Failed to load asset " + key + ": " + Engine::DescribeException(std::current_exception()));
        Forget(request);
        // Failure reaches the caller as an empty asset, not as an exception.
        co_return LoadedAsset{};
    }
    co_return LoadedAsset{handle.Result(), handle.ResultType()};
}

void AssetProvider::ReleaseAsset(const std::string& key)
{
    auto found = std::find_if(_assetRequests.begin(), _assetRequests.end(),
                              [&](const std::shared_ptr<AssetRequestData>& r) { return r->Key() == key; });
    // An unknown key, or a request that may not be unloaded, is left alone without an error.
    if (found != _assetRequests.end() && (*found)->CanBeUnloaded())
    {
        Release(*found);
    }
}

void AssetProvider::ReleaseAll()
{
    // Release erases from the member list, so the loop walks a copy. Newest goes first: requests
    // A, B, C are released as C, B, A.
    auto requests = _assetRequests;
    for (auto it = requests.rbegin(); it != requests.rend(); ++it)
    {
        if ((*it)->CanBeUnloaded())
        {
            Release(*it);
        }
    }
}

Engine::Task<> AssetProvider::WaitForRequestedAssetsLoaded()
{
    // The list is checked again after each wait, since more loads may have been requested
    // meanwhile.
    while (true)
    {
        std::vector<Engine::Task<>> pending;
        for (const auto& request : _assetRequests)
        {
            if (!request->IsLoaded())
            {
                pending.push_back(request->Handle().Completion());
            }
        }
        if (pending.empty())
        {
            co_return;
        }
        try
        {
            co_await Engine::WhenAll(std::move(pending));
        }
        catch (...)
        {
            // The failing load has reported itself; waiting is about completion only.
        }
    }
}

void AssetProvider::Release(const std::shared_ptr<AssetRequestData>& request)
{
    // Taken off the list first, so a subscriber that loads the same key again gets a new request
    // and not the released one.
    Forget(request);
    _catalog.Release(request->Handle());
    if (_assetReleased.HasSubscribers())
    {
        _assetReleased.Raise(request->Key());
    }
}

void AssetProvider::Forget(const std::shared_ptr<AssetRequestData>& request)
{
    // Matches the request itself, not its key. When several loads share a failed request, the
    // later calls find nothing and cannot remove a newer request for that key.
    auto it = std::find(_assetRequests.begin(), _assetRequests.end(), request);
    if (it != _assetRequests.end())
    {
        _assetRequests.erase(it);
    }
}
} // namespace Hollin::AssetLoading
