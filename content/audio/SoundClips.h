#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Audio/AudioClip.h"

namespace Content
{
// The game's sounds by name: the WAV files that the build synthesises from the recipes in content/audio into the
// data folder's "audio" folder.
class SoundClips
{
public:
    // The clip of that name, one shared clip per name and data folder (the volume table and the music player tell
    // clips apart by identity). With a data folder set, a missing or unreadable file is logged as an error and gives
    // a silent clip; without one (tests of pure logic) the clip is silent without a word.
    [[nodiscard]] static Engine::AudioClipPtr Get(const std::string& name);
    // The file a clip name is read from.
    [[nodiscard]] static std::filesystem::path PathOf(const std::string& name);
    // The length in seconds of a 16-bit PCM WAV file, from its header; none when the file is not one.
    [[nodiscard]] static std::optional<float> ReadWavLength(const std::filesystem::path& file);
};
} // namespace Content
