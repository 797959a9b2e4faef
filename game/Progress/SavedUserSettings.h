#pragma once

#include <nlohmann/json.hpp>

#include "Progress/DataConstants.h"

namespace Progress
{
// The switches of the settings popup; saved in "status"/"User Settings" as {"vibrations_enabled",
// "music_muted", "sound_muted"}.
struct SavedUserSettings
{
    static constexpr const char* kCollection = "status";
    static constexpr const char* kKey = "User Settings";

    bool VibrationsEnabled = true;
    bool MusicMuted = false;
    bool SoundMuted = false;

    [[nodiscard]] nlohmann::ordered_json ToJson() const
    {
        return {{"vibrations_enabled", VibrationsEnabled}, {"music_muted", MusicMuted}, {"sound_muted", SoundMuted}};
    }
    // Missing members keep their defaults; unknown members are ignored.
    [[nodiscard]] static SavedUserSettings FromJson(const nlohmann::ordered_json& json)
    {
        SavedUserSettings settings;
        settings.VibrationsEnabled = json.value("vibrations_enabled", true);
        settings.MusicMuted = json.value("music_muted", false);
        settings.SoundMuted = json.value("sound_muted", false);
        return settings;
    }
};
// The JSON conversions of the save files' serializer.
inline void to_json(nlohmann::ordered_json& json, const SavedUserSettings& record)
{
    json = record.ToJson();
}
inline void from_json(const nlohmann::ordered_json& json, SavedUserSettings& record)
{
    record = SavedUserSettings::FromJson(json);
}

template <> struct DataInfoOf<SavedUserSettings>
{
    static constexpr DataInfo Value = DataConstants::UserSettings;
};
} // namespace Progress
