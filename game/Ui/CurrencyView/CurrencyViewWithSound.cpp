/*
 * Plays the clip on a counting step if more than the play delay has passed since the last one,
 * then updates the label.
 */
#include "Ui/CurrencyView/CurrencyViewWithSound.h"

#include "engine/Core/Time.h"

namespace Ui::CurrencyView
{
void CurrencyViewWithSound::SmoothUpdateLabel(int amount)
{
    const auto now = static_cast<float>(Engine::Time::TimeSinceStart());
    if (now > _lastPlayTime + _playDelay)
    {
        _lastPlayTime = now;
        if (_audioService)
        {
            _audioService->PlayOneShot(_clip);
        }
    }
    CurrencyView::SmoothUpdateLabel(amount);
}
} // namespace Ui::CurrencyView
