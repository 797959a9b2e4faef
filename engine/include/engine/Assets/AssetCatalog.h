#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Assets/AssetError.h"
#include "engine/Assets/AssetHandle.h"
#include "engine/Assets/AssetReference.h"
#include "engine/Assets/ResourceLocation.h"
#include "engine/Async/Task.h"
#include "engine/DI/TypeNames.h"
#include "engine/Log/Log.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Engine
{
// The game's local asset catalog: assets registered by code (templates, data assets read from the JSON files the
// build writes, anything made by a loader), found by key, GUID or label. Nothing is ever fetched from outside:
// a key that was not registered fails. Loads of one key share one operation and complete in the continuation
// phase of a later frame; each load holds a reference until released, and a failed load is not kept, so a later
// load tries again.
class AssetCatalog
{
public:
    using Loader = std::function<std::shared_ptr<void>()>;

    struct Entry
    {
        std::string Key;
        std::string Guid;
        std::type_index Type = typeid(void);
        std::vector<std::string> Labels;
        Loader Load;
    };

    AssetCatalog() = default;
    AssetCatalog(const AssetCatalog&) = delete;
    AssetCatalog& operator=(const AssetCatalog&) = delete;

    // The catalog the game's content fills.
    [[nodiscard]] static AssetCatalog& Global();

    // Where data assets are read from (the build's data folder).
    void SetDataDirectory(std::filesystem::path directory) { _dataDirectory = std::move(directory); }
    [[nodiscard]] const std::filesystem::path& DataDirectory() const { return _dataDirectory; }

    // Registers an asset made by a loader; a key registered again is replaced.
    template <class T>
    void Register(std::string key, std::function<std::shared_ptr<T>()> load, std::vector<std::string> labels = {},
                  std::string guid = "")
    {
        Add(Entry{std::move(key), std::move(guid), typeid(T), std::move(labels),
                  [load = std::move(load)]() -> std::shared_ptr<void> { return load(); }});
    }
    // Registers an object template built by a builder.
    void RegisterTemplate(const std::string& key, ObjectTemplate::Builder builder, std::vector<std::string> labels = {},
                          std::string guid = "");
    // Registers a data asset: the JSON file (relative to the data directory) read into a T with from_json.
    template <class T, class TJson = nlohmann::ordered_json>
    void RegisterData(std::string key, std::string fileName, std::vector<std::string> labels = {},
                      std::string guid = "")
    {
        Add(Entry{std::move(key), std::move(guid), typeid(T), std::move(labels),
                  [this, fileName = std::move(fileName)]() -> std::shared_ptr<void>
                  { return std::make_shared<T>(TJson::parse(ReadDataFile(fileName)).template get<T>()); }});
    }
    [[nodiscard]] const Entry* Find(const std::string& keyOrGuid) const;

    // The local catalog needs no set-up; completes at once.
    [[nodiscard]] Task<void> InitializeAsync() const;
    // Starts (or joins) the load of a key or GUID; an unknown key gives a failed handle.
    AssetHandle Load(const std::string& keyOrGuid);
    AssetHandle Load(const ResourceLocation& location) { return Load(location.PrimaryKey); }
    // The loaded asset as a T; nullptr (logged) when the asset has another type; rethrows a failed load.
    template <class T> Task<std::shared_ptr<T>> LoadAsync(std::string keyOrGuid);
    template <class T> Task<std::shared_ptr<T>> LoadAsync(AssetReference<T> reference)
    {
        return LoadAsync<T>(reference.AssetGuid);
    }
    // The locations of every asset carrying the label, in registration order.
    [[nodiscard]] std::vector<ResourceLocation> Locations(const std::string& label) const;

    // Drops one reference to a key's load; the asset leaves the catalog with the last one.
    void Release(const std::string& keyOrGuid);
    void Release(const AssetHandle& handle) { Release(handle.Key()); }
    void ReleaseAll();
    // Completes when no load is running (loads started meanwhile included).
    [[nodiscard]] Task<void> WaitForPending();
    [[nodiscard]] bool IsLoaded(const std::string& keyOrGuid) const;
    // The first loaded asset that is exactly a T, or nullptr.
    template <class T> [[nodiscard]] std::shared_ptr<T> FindLoaded() const
    {
        for (const auto& slot : _loaded)
        {
            if (slot.Operation->Status == AssetStatus::Succeeded && slot.Operation->ResultType == typeid(T))
            {
                return std::static_pointer_cast<T>(slot.Operation->Result);
            }
        }
        return nullptr;
    }
    // Forgets every registration and load (tests).
    void Clear();

private:
    struct Slot
    {
        std::shared_ptr<Detail::AssetOperation> Operation;
        int References = 0;
    };

    void Add(Entry entry);
    [[nodiscard]] std::string ReadDataFile(const std::string& fileName) const;
    Task<void> Run(std::shared_ptr<Detail::AssetOperation> operation, Loader load, std::type_index type);
    void Forget(const std::shared_ptr<Detail::AssetOperation>& operation);
    [[nodiscard]] int PendingCount() const;

    std::vector<Entry> _entries;
    std::vector<Slot> _loaded;
    std::filesystem::path _dataDirectory;
};

template <class T> Task<std::shared_ptr<T>> AssetCatalog::LoadAsync(std::string keyOrGuid)
{
    AssetHandle handle = Load(keyOrGuid);
    Task<void> done = handle.Completion();
    co_await done;
    auto typed = handle.ResultAs<T>();
    if (!typed)
    {
        Log::Error(fmt::format("The asset '{}' is a {}, not a {}.", keyOrGuid, DI::TypeNames::Of(handle.ResultType()),
                               DI::TypeName<T>()));
    }
    co_return typed;
}
} // namespace Engine
