/*
 * Plays the clip once per enable, provided an audio service was injected.
 */
#include "Hollin/Ui/PopupManager/PopupSounds.h"

namespace Hollin::Ui
{
void PopupSounds::OnEnable()
{
    if (_audioService)
    {
        _audioService->PlayOneShot(_onEnable);
    }
}
} // namespace Hollin::Ui
