#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace SoundSynth
{
// Renders a sound recipe (data: voices of oscillators or noise with envelopes, and note tracks for music) into
// mono 16-bit samples. Everything is computed from the recipe alone, so the same recipe gives the same bytes on
// every build.
struct Rendered
{
    int SampleRate = 22050;
    std::vector<int16_t> Samples;
};

// Throws std::runtime_error naming the field when the recipe is malformed.
[[nodiscard]] Rendered Render(const nlohmann::json& recipe);

// A RIFF/WAVE file of 16-bit mono PCM.
[[nodiscard]] std::vector<uint8_t> EncodeWav(const Rendered& sound);

// Renders every "<name>.json" recipe of a folder into "<output>/<name>.wav"; returns the names written, sorted.
std::vector<std::string> RenderFolder(const std::filesystem::path& recipes, const std::filesystem::path& output);
} // namespace SoundSynth
