/*
 * Turns a list of catalog locations into a map of one asset type, loading the matching entries one
 * after another.
 */
#pragma once

// Template body of GlyResourceCache; included by GlyResourceCache.h only.

namespace Glyphic::AddressablesGlyLoader
{
namespace Detail
{
[[nodiscard]] bool HasExtension(std::string_view address, std::string_view extension);
}

template <class T>
Engine::Task<std::map<int32_t, std::shared_ptr<T>>>
GlyResourceCache::LoadFromAddressableLocations(std::vector<Engine::ResourceLocation> locations, std::string extension)
{
    std::map<int32_t, std::shared_ptr<T>> result;
    for (const auto& location : locations)
    {
        // Comparing the type here is what makes the unchecked pointer cast below valid.
        if (location.ResourceType != typeid(T) || !Detail::HasExtension(location.PrimaryKey, extension))
        {
            continue;
        }
        const int32_t key = NameKey(location.PrimaryKey);
        // Tested before loading, so a duplicate costs no load: of "a/Main.asset" and
        // "b/Main.asset", which share a key, only the first listed is loaded.
        if (result.contains(key))
        {
            continue;
        }
        auto asset = co_await LoadLocation(location.PrimaryKey);
        result.emplace(key, std::static_pointer_cast<T>(asset));
    }
    co_return result;
}
} // namespace Glyphic::AddressablesGlyLoader
