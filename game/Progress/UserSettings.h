/*
 * Exposes one stored settings record through two service interfaces, so the audio and vibration
 * sides share the same storage. The getters read the record on each call and keep no copy, while
 * the setters update it in place.
 */
#pragma once

#include <memory>

#include "Hollin/AudioService/IAudioSettings.h"
#include "Hollin/DataSaving/DataStorage.h"
#include "Hollin/Vibrations/IVibrationSettings.h"
#include "Progress/SavedUserSettings.h"
#include "engine/DI/Ctor.h"

namespace Progress
{
// The saved switches, served to the audio and vibration services. A change is saved at once; writing the value
// already held does nothing.
class UserSettings final : public Hollin::Vibrations::IVibrationSettings, public Hollin::AudioService::IAudioSettings
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Hollin::DataSaving::DataStorage<SavedUserSettings>>>;
    using Interfaces =
        Engine::DI::Interfaces<Hollin::Vibrations::IVibrationSettings, Hollin::AudioService::IAudioSettings>;

    explicit UserSettings(std::shared_ptr<Hollin::DataSaving::DataStorage<SavedUserSettings>> dataStorage);

    [[nodiscard]] bool VibrationEnabled() const override { return Data().VibrationsEnabled; }
    // Raises no event, unlike the two mute setters, so a reader has to ask VibrationEnabled again.
    void SetVibrationEnabled(bool enabled) override;

    [[nodiscard]] Engine::EventView<> SoundStateChanged() override { return _soundStateChanged; }
    [[nodiscard]] Engine::EventView<> MusicStateChanged() override { return _musicStateChanged; }
    [[nodiscard]] bool SoundMuted() const override { return Data().SoundMuted; }
    void SetSoundMuted(bool muted) override;
    [[nodiscard]] bool MusicMuted() const override { return Data().MusicMuted; }
    void SetMusicMuted(bool muted) override;

private:
    // Dereferences the storage's record, so the storage must hold one before any getter or setter
    // runs. The method is const yet returns a mutable reference, because constness does not pass
    // through the pointer.
    [[nodiscard]] SavedUserSettings& Data() const { return *_dataStorage->Data(); }

    Engine::Event<> _soundStateChanged;
    Engine::Event<> _musicStateChanged;
    std::shared_ptr<Hollin::DataSaving::DataStorage<SavedUserSettings>> _dataStorage;
};
} // namespace Progress
