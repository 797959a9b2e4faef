#include "Progress/UserSettings.h"

#include <utility>

namespace Progress
{
UserSettings::UserSettings(std::shared_ptr<ISingleStore<SavedUserSettings>> dataStorage)
    : _dataStorage(std::move(dataStorage))
{
}

void UserSettings::SetVibrationEnabled(bool enabled)
{
    if (Data().VibrationsEnabled == enabled)
    {
        return;
    }
    Data().VibrationsEnabled = enabled;
    _dataStorage->Save();
}

void UserSettings::SetSoundMuted(bool muted)
{
    if (Data().SoundMuted == muted)
    {
        return;
    }
    Data().SoundMuted = muted;
    _soundStateChanged.Raise();
    _dataStorage->Save();
}

void UserSettings::SetMusicMuted(bool muted)
{
    if (Data().MusicMuted == muted)
    {
        return;
    }
    Data().MusicMuted = muted;
    _musicStateChanged.Raise();
    _dataStorage->Save();
}
} // namespace Progress
