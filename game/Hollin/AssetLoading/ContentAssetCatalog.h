#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Hollin/AssetLoading/AssetLocation.h"
#include "Hollin/AssetLoading/IAssetLoader.h"

namespace Hollin::AssetLoading
{
// The game's own content, registered by the content builders: assets by key (with their labels), loaded on a
// later frame, and built-in resources by path. Everything is made in-process; nothing is fetched.
class ContentAssetCatalog : public IAssetLoader
{
public:
    template <class T> using Maker = std::function<std::shared_ptr<T>()>;

    [[nodiscard]] static ContentAssetCatalog& Global();
    [[nodiscard]] static std::shared_ptr<ContentAssetCatalog> GlobalShared();

    template <class T> void Register(std::string key, Maker<T> make, std::vector<std::string> labels = {})
    {
        Add(Entry{std::move(key), std::move(labels), typeid(T), &typeid(T),
                  [make = std::move(make)] { return make(); }});
    }
    template <class T> void RegisterBuiltin(std::string path, Maker<T> make)
    {
        AddBuiltin(Entry{std::move(path), {}, typeid(T), &typeid(T), [make = std::move(make)] { return make(); }});
    }

    [[nodiscard]] std::shared_ptr<AssetLoadOperation> LoadAsync(const std::string& key) override;
    void Release(const std::shared_ptr<AssetLoadOperation>& /*operation*/) override {}

    // The locations of every asset carrying the label, in registration order; fails on a label nobody carries.
    [[nodiscard]] std::vector<AssetLocation> LoadResourceLocations(const std::string& label) const;

    // A built-in resource by path and exact type; nullptr when there is none.
    template <class T> [[nodiscard]] std::shared_ptr<T> LoadBuiltin(const std::string& path) const
    {
        return std::static_pointer_cast<T>(FindBuiltin(path, typeid(T)));
    }

    // Answers built-in loads before the built-in resources do (the text package's cache installs one).
    using LoadOverride = std::function<std::shared_ptr<void>(const std::string& path, std::type_index type)>;
    void SetLoadOverride(LoadOverride loadOverride) { _loadOverride = std::move(loadOverride); }

    // How many loads have been started, per key order (tests check sharing with it).
    [[nodiscard]] int LoadCount() const { return _loadCount; }
    void Clear();

private:
    struct Entry
    {
        std::string Key;
        std::vector<std::string> Labels;
        std::type_index Type;
        const std::type_info* Info;
        std::function<std::shared_ptr<void>()> Make;
    };

    void Add(Entry entry);
    void AddBuiltin(Entry entry);
    [[nodiscard]] std::shared_ptr<void> FindBuiltin(const std::string& path, std::type_index type) const;
    static Engine::Task<> Complete(std::shared_ptr<AssetLoadOperation> operation, Entry entry);

    std::vector<Entry> _entries;
    std::vector<Entry> _builtins;
    LoadOverride _loadOverride;
    int _loadCount = 0;
};
} // namespace Hollin::AssetLoading
