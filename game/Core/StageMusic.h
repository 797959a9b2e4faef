#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Core/GameLoop/IStageStartListener.h"
#include "Hollin/AudioService/IAudioService.h"
#include "engine/Audio/AudioClip.h"
#include "engine/DI/Injectable.h"

namespace Core
{
// The music of one stage, played as a playlist.
struct ClipByStage
{
    GameLoop::GameplayStage Stage = GameLoop::GameplayStage::Prepare;
    std::vector<Engine::AudioClipPtr> Clips;
};

// Switches the music at every stage that has its own; a stage without an entry keeps what plays.
class StageMusic : public Engine::DI::Injectable<StageMusic>, public GameLoop::IStageStartListener
{
public:
    void Construct(std::shared_ptr<Hollin::AudioService::IAudioService> audioService)
    {
        _audioService = std::move(audioService);
    }
    void SetClips(std::vector<ClipByStage> clips) { _clips = std::move(clips); }

    [[nodiscard]] int Order() const override { return 0; }
    void OnStageStart(GameLoop::GameplayStage stage, const std::shared_ptr<Meta::ILevelWaveSettings>& /*wave*/) override
    {
        for (const auto& entry : _clips)
        {
            if (entry.Stage == stage)
            {
                _audioService->PlayMusicClips(entry.Clips);
                return;
            }
        }
    }

private:
    std::vector<ClipByStage> _clips;
    std::shared_ptr<Hollin::AudioService::IAudioService> _audioService;
};
} // namespace Core
