/*
 * Turns a sound name into a shared clip: Get builds the path with PathOf, looks it up in a cache
 * and, on the first request, reads the length from the WAV header with ReadWavLength. The samples
 * themselves are not read here; the clip carries just the path and the length.
 */
#include "audio/SoundClips.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <utility>

#include "engine/Assets/AssetCatalog.h"
#include "engine/Log/Log.h"

namespace Content
{
namespace
{
// A clip without a file still has a length, so whatever waits for it moves on.
constexpr float kSilentLength = 1.0f;

// WAV sizes are little-endian, so the loop starts at the last byte: 44 AC 00 00 (hex) becomes
// 0xAC44, which is 44100.
uint32_t ReadU32(const std::array<char, 4>& bytes)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
    {
        // Without the cast to uint8_t, a byte such as 0xAC could be sign-extended where char is
        // signed and set all the higher bits.
        value = (value << 8) | static_cast<uint8_t>(bytes[static_cast<size_t>(i)]);
    }
    return value;
}
} // namespace

std::filesystem::path SoundClips::PathOf(const std::string& name)
{
    return Engine::AssetCatalog::Global().DataDirectory() / "audio" / (name + ".wav");
}

std::optional<float> SoundClips::ReadWavLength(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::array<char, 4> tag{};
    std::array<char, 4> size{};
    if (!in.read(tag.data(), 4) || std::memcmp(tag.data(), "RIFF", 4) != 0 || !in.read(size.data(), 4) ||
        !in.read(tag.data(), 4) || std::memcmp(tag.data(), "WAVE", 4) != 0)
    {
        return std::nullopt;
    }
    uint32_t byteRate = 0;
    // Walks the chunks: "fmt " gives the byte rate, "data" the length.
    while (in.read(tag.data(), 4) && in.read(size.data(), 4))
    {
        const uint32_t chunk = ReadU32(size);
        if (std::memcmp(tag.data(), "fmt ", 4) == 0 && chunk >= 16)
        {
            std::array<char, 16> format{};
            in.read(format.data(), 16);
            std::array<char, 4> rate{};
            std::memcpy(rate.data(), format.data() + 8, 4);
            // The byte rate sits 8 bytes into the format block, after the format tag, channel
            // count and sample rate.
            byteRate = ReadU32(rate);
            // Skips what the block has beyond 16 bytes, plus the pad byte that follows an odd
            // size: 18 skips 2, 17 skips 1 + 1.
            in.seekg(chunk - 16 + (chunk & 1u), std::ios::cur);
        }
        else if (std::memcmp(tag.data(), "data", 4) == 0)
        {
            // Still zero when no usable "fmt " chunk came before the data; this also keeps the
            // division below from dividing by zero.
            if (byteRate == 0)
            {
                return std::nullopt;
            }
            // For example, 44100 data bytes at 88200 bytes per second give 0.5 seconds.
            return static_cast<float>(static_cast<double>(chunk) / byteRate);
        }
        else
        {
            in.seekg(chunk + (chunk & 1u), std::ios::cur);
        }
    }
    return std::nullopt;
}

Engine::AudioClipPtr SoundClips::Get(const std::string& name)
{
    static std::map<std::filesystem::path, Engine::AudioClipPtr> clips;
    const std::filesystem::path path = PathOf(name);
    if (auto it = clips.find(path); it != clips.end())
    {
        return it->second;
    }
    Engine::AudioClip clip{name, kSilentLength, ""};
    if (!Engine::AssetCatalog::Global().DataDirectory().empty())
    {
        if (auto length = ReadWavLength(path))
        {
            clip.Length = *length;
            clip.Path = path.string();
        }
        else
        {
            Engine::Log::ErrorF("Missing sound clip '{}': {} is not a readable WAV file.", name, path.string());
        }
    }
    auto shared = std::make_shared<const Engine::AudioClip>(std::move(clip));
    // Silent clips are cached too, so a missing file is logged once per path and isn't looked for
    // again.
    clips.emplace(path, shared);
    return shared;
}
} // namespace Content
