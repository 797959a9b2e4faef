/*
 * Changes one switch at a time in the stored settings record and starts a save without waiting for
 * it.
 */
#include "Progress/UserSettings.h"

#include <utility>

namespace Progress
{
UserSettings::UserSettings(std::shared_ptr<Hollin::DataSaving::DataStorage<SavedUserSettings>> dataStorage)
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
    _dataStorage->SaveAsync().Forget();
}

void UserSettings::SetSoundMuted(bool muted)
{
    if (Data().SoundMuted == muted)
    {
        return;
    }
    Data().SoundMuted = muted;
    // Raised after the record is changed, so a subscriber that reads SoundMuted gets the new
    // value.
    _soundStateChanged.Raise();
    _dataStorage->SaveAsync().Forget();
}

void UserSettings::SetMusicMuted(bool muted)
{
    if (Data().MusicMuted == muted)
    {
        return;
    }
    Data().MusicMuted = muted;
    // Same order as for sound: change the record, notify, then save.
    _musicStateChanged.Raise();
    _dataStorage->SaveAsync().Forget();
}
} // namespace Progress
