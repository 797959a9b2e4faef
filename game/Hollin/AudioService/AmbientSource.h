#pragma once

#include <memory>

#include "Hollin/AudioService/IAudioSettings.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Hollin::AudioService
{
// An audio source of its own that follows the music switch.
class AmbientSource : public Engine::DI::Injectable<AmbientSource>
{
public:
    void SetMusicSource(Engine::AudioSource& source) { _musicSource = source; }
    void Construct(std::shared_ptr<IAudioSettings> audioSettings);

protected:
    void OnDestroy() override;

private:
    void UpdateMute();

    Engine::Ref<Engine::AudioSource> _musicSource;
    std::shared_ptr<IAudioSettings> _audioService;
    Engine::EventToken _token;
};
} // namespace Hollin::AudioService
