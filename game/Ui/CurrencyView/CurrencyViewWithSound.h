#pragma once

#include <memory>

#include "Hollin/AudioService/IAudioService.h"
#include "Ui/CurrencyView/CurrencyView.h"
#include "engine/Audio/AudioClip.h"
#include "engine/DI/Injectable.h"

namespace Ui::CurrencyView
{
// A saved-currency counter that ticks while it counts, at most once per play delay of game time.
class CurrencyViewWithSound : public Engine::DI::Injectable<CurrencyViewWithSound, CurrencyView>
{
public:
    void Construct(std::shared_ptr<Hollin::AudioService::IAudioService> audioService)
    {
        _audioService = std::move(audioService);
    }
    void SetSound(Engine::AudioClipPtr clip, float playDelay = 0.1f)
    {
        _clip = std::move(clip);
        _playDelay = playDelay;
    }

protected:
    void SmoothUpdateLabel(int amount) override;

private:
    Engine::AudioClipPtr _clip;
    float _playDelay = 0.1f;
    std::shared_ptr<Hollin::AudioService::IAudioService> _audioService;
    float _lastPlayTime = 0.0f;
};
} // namespace Ui::CurrencyView
