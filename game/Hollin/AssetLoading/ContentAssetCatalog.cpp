/*
 * Keeps two in-memory registries: keyed assets, loaded through an operation that completes after a
 * frame, and built-ins, made on the spot. LoadAsync looks up the entry and hands a copy to the
 * Complete coroutine, which fills in the operation's result. Every load calls the entry's maker
 * again, so sharing one instance is up to the maker or the caller.
 */
#include "Hollin/AssetLoading/ContentAssetCatalog.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Async/Awaiters.h"

namespace Hollin::AssetLoading
{
ContentAssetCatalog& ContentAssetCatalog::Global()
{
    return *GlobalShared();
}

std::shared_ptr<ContentAssetCatalog> ContentAssetCatalog::GlobalShared()
{
    // The static pointer keeps its own share, so the reference from Global() stays valid after
    // callers drop theirs.
    static const auto catalog = std::make_shared<ContentAssetCatalog>();
    return catalog;
}

void ContentAssetCatalog::Add(Entry entry)
{
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.Key == entry.Key; });
    // Replacing in place keeps the key's old position, and with it the order LoadResourceLocations
    // reports.
    if (it != _entries.end())
    {
        *it = std::move(entry);
        return;
    }
    _entries.push_back(std::move(entry));
}

void ContentAssetCatalog::AddBuiltin(Entry entry)
{
    // Built-ins are unique by path and type together, so one path can serve several types.
    std::erase_if(_builtins, [&](const Entry& e) { return e.Key == entry.Key && e.Type == entry.Type; });
    _builtins.push_back(std::move(entry));
}

void ContentAssetCatalog::Clear()
{
    _entries.clear();
    _builtins.clear();
    _loadOverride = nullptr;
    _loadCount = 0;
}

std::shared_ptr<AssetLoadOperation> ContentAssetCatalog::LoadAsync(const std::string& key)
{
    ++_loadCount;
    auto operation = std::make_shared<AssetLoadOperation>();
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.Key == key; });
    // An unknown key still yields an operation: its empty Make lets Complete report the failure.
    // The copy keeps the load independent of a later Add or Clear.
    Entry entry = it != _entries.end() ? *it : Entry{key, {}, typeid(void), &typeid(void), nullptr};
    operation->Completion = Complete(operation, std::move(entry));
    return operation;
}

Engine::Task<> ContentAssetCatalog::Complete(std::shared_ptr<AssetLoadOperation> operation, Entry entry)
{
    co_await Engine::NextFrame();
    if (!entry.Make)
    {
        throw std::runtime_error("No asset under the key " + entry.Key);
    }
    operation->Result = entry.Make();
    operation->ResultType = entry.Info;
}

std::vector<AssetLocation> ContentAssetCatalog::LoadResourceLocations(const std::string& label) const
{
    std::vector<AssetLocation> locations;
    for (const auto& entry : _entries)
    {
        if (std::find(entry.Labels.begin(), entry.Labels.end(), label) != entry.Labels.end())
        {
            locations.push_back(AssetLocation{entry.Key, entry.Type});
        }
    }
    if (locations.empty())
    {
        throw std::runtime_error("No asset carries the label " + label);
    }
    return locations;
}

std::shared_ptr<void> ContentAssetCatalog::FindBuiltin(const std::string& path, std::type_index type) const
{
    if (_loadOverride)
    {
        // A null answer falls through to the registered built-ins. Any other must already be of
        // the requested type, because LoadBuiltin casts it unchecked.
        if (auto answer = _loadOverride(path, type))
        {
            return answer;
        }
    }
    for (const auto& entry : _builtins)
    {
        if (entry.Key == path && entry.Type == type)
        {
            return entry.Make();
        }
    }
    return nullptr;
}
} // namespace Hollin::AssetLoading
