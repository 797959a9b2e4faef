/*
 * Loads the text assets found under two labels into maps keyed by a hash of the file name, and
 * keeps them in one static state that the accessors read. LoadAsync gathers everything in local
 * variables and publishes it at the end, so a load that throws leaves the state as it was. The
 * maps hold no names, so a lookup has to build its key with NameKey.
 */
#include "Glyphic/AddressablesGlyLoader/GlyResourceCache.h"

#include <algorithm>
#include <cctype>

#include <stdexcept>

#include "engine/Assets/AssetCatalog.h"

namespace Glyphic::AddressablesGlyLoader
{
namespace
{
struct CacheState
{
    std::shared_ptr<GlySettings> Settings;
    std::map<int32_t, std::shared_ptr<GlyFontAsset>> FontAssets;
    std::map<int32_t, std::shared_ptr<GlyMaterial>> Materials;
    std::map<int32_t, std::shared_ptr<GlySpriteAsset>> SpriteAssets;
    bool IsLoaded = false;
};

// Built on first use. The accessors return references into this object, so what a held reference
// shows changes when LoadAsync or Reset assigns new contents.
CacheState& State()
{
    static CacheState state;
    return state;
}

// The UTF-16 code units of a UTF-8 text (malformed bytes count as one unit each).
std::vector<uint16_t> Utf16Units(std::string_view text)
{
    std::vector<uint16_t> units;
    for (size_t i = 0; i < text.size();)
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        uint32_t code = lead;
        size_t length = 1;
        // The lead byte decides the length: from 0xF0 four bytes, from 0xE0 three, from 0xC0 two.
        // Lower values, stray continuation bytes among them, stay a single unit.
        if (lead >= 0xF0)
        {
            length = 4;
            code = lead & 0x07u;
        }
        else if (lead >= 0xE0)
        {
            length = 3;
            code = lead & 0x0Fu;
        }
        else if (lead >= 0xC0)
        {
            length = 2;
            code = lead & 0x1Fu;
        }
        // A sequence cut off by the end of the text falls back to its lead byte alone, which also
        // keeps the next loop from reading past the end.
        if (i + length > text.size())
        {
            length = 1;
            code = lead;
        }
        for (size_t k = 1; k < length; ++k)
        {
            // Each continuation byte adds six bits: for 0xC3 0xA9 the lead leaves 0x03, and (0x03
            // << 6) | 0x29 gives 0xE9.
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        }
        if (code >= 0x10000)
        {
            // Code points that do not fit 16 bits become a surrogate pair: 0x1F600 less 0x10000 is
            // 0xF600, which splits into 0xD83D and 0xDE00.
            code -= 0x10000;
            units.push_back(static_cast<uint16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<uint16_t>(0xDC00 + (code & 0x3FF)));
        }
        else
        {
            units.push_back(static_cast<uint16_t>(code));
        }
        i += length;
    }
    return units;
}
} // namespace

namespace Detail
{
bool HasExtension(std::string_view address, std::string_view extension)
{
    const auto dot = address.find_last_of('.');
    const auto slash = address.find_last_of("/\\");
    // A dot before the last slash belongs to a folder: "a.b/c" has no extension and matches only
    // an empty one.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
    {
        return extension.empty();
    }
    // The dot is part of the compared text, so callers pass ".mat" and not "mat".
    const auto actual = address.substr(dot);
    return actual.size() == extension.size() && std::equal(actual.begin(), actual.end(), extension.begin(),
                                                           [](char a, char b) {
                                                               // std::tolower is undefined for negative values
                                                               // other than EOF, hence the casts for bytes above
                                                               // 0x7F.
                                                               return std::tolower(static_cast<unsigned char>(a)) ==
                                                                      std::tolower(static_cast<unsigned char>(b));
                                                           });
}
} // namespace Detail

const std::shared_ptr<GlySettings>& GlyResourceCache::Settings()
{
    return State().Settings;
}
const std::map<int32_t, std::shared_ptr<GlyFontAsset>>& GlyResourceCache::FontAssets()
{
    return State().FontAssets;
}
const std::map<int32_t, std::shared_ptr<GlyMaterial>>& GlyResourceCache::Materials()
{
    return State().Materials;
}
const std::map<int32_t, std::shared_ptr<GlySpriteAsset>>& GlyResourceCache::SpriteAssets()
{
    return State().SpriteAssets;
}
bool GlyResourceCache::IsLoaded()
{
    return State().IsLoaded;
}

void GlyResourceCache::Reset()
{
    State() = CacheState{};
}

int32_t GlyResourceCache::NameKey(std::string_view path)
{
    auto name = path;
    if (const auto slash = name.find_last_of("/\\"); slash != std::string_view::npos)
    {
        name = name.substr(slash + 1);
    }
    if (const auto dot = name.find_last_of('.'); dot != std::string_view::npos)
    {
        name = name.substr(0, dot);
    }
    // Unsigned, so that overflow wraps instead of being undefined. "Fonts/AB.mat" is cut to "AB":
    // 'A' gives 65, then 65 * 33 = 2145, and 2145 ^ 66 = 2083.
    uint32_t hash = 0;
    for (uint16_t unit : Utf16Units(name))
    {
        hash = (hash * 33u) ^ unit;
    }
    return static_cast<int32_t>(hash);
}

Engine::Task<std::shared_ptr<void>> GlyResourceCache::LoadLocation(std::string key)
{
    auto handle = Engine::AssetCatalog::Global().Load(key);
    auto completion = handle.Completion();
    co_await completion;
    co_return handle.Result();
}

Engine::Task<> GlyResourceCache::LoadAsync()
{
    if (IsLoaded())
    {
        co_return;
    }
    auto& catalog = Engine::AssetCatalog::Global();
    auto initialization = catalog.InitializeAsync();
    co_await initialization;
    auto fontLocations = catalog.Locations(kFontsLabel);
    auto spriteLocations = catalog.Locations(kSpritesLabel);
    // One empty label is enough to fail the whole load, before any asset is requested.
    if (fontLocations.empty() || spriteLocations.empty())
    {
        throw std::runtime_error("The text resources' labels have no assets");
    }
    auto fonts = co_await LoadFromAddressableLocations<GlyFontAsset>(fontLocations, ".asset");
    // Materials carry the fonts' label too, so the same locations are walked again with another
    // type and extension.
    auto materials = co_await LoadFromAddressableLocations<GlyMaterial>(fontLocations, ".mat");
    auto sprites = co_await LoadFromAddressableLocations<GlySpriteAsset>(spriteLocations, ".asset");
    auto settings = co_await LoadLocation(kSettingsKey);
    auto& state = State();
    state.FontAssets = std::move(fonts);
    state.Materials = std::move(materials);
    state.SpriteAssets = std::move(sprites);
    state.Settings = std::static_pointer_cast<GlySettings>(settings);
    // Set last, together with the contents and with no suspension in between, so code on the same
    // thread never sees the flag without the maps.
    state.IsLoaded = true;
}
} // namespace Glyphic::AddressablesGlyLoader
