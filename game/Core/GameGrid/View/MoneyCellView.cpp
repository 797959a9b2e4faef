/*
 * Refreshes the price label on every call, and spawns a self-removing effect once when the look
 * goes from shown to hidden.
 */
#include "Core/GameGrid/View/MoneyCellView.h"

#include <fmt/format.h>

#include "Meta/BaseStats.h"
#include "engine/Core/GameObject.h"
#include "engine/Rendering/ParticleBurst.h"
#include "engine/Ui/WorldText.h"

namespace Core::GameGrid
{
void MoneyCellView::ShowInternal(bool active)
{
    if (auto* label = _label.Get(); label != nullptr && _baseStats)
    {
        label->SetText(fmt::format("<sprite name=money>{}", _baseStats->CellUnlockPrice()));
    }
    // Repeated calls with the same state stop here, so refreshing a hidden cell does not replay
    // the effect. _current starts false, so a cell that was never shown plays none.
    if (active == _current)
    {
        return;
    }
    _current = active;
    if (!active && _vfxUnlock)
    {
        Engine::TemplateOptions options;
        options.Position = GetTransform().Position();
        options.Rotation = GetTransform().Rotation();
        auto& vfx = _vfxUnlock->Instantiate(options);
        // Without a ParticleBurst the duration stays 0 and the effect is destroyed with no delay.
        float duration = 0.0f;
        if (auto* burst = vfx.GetComponent<Engine::ParticleBurst>())
        {
            duration = burst->Duration();
        }
        Engine::Object::Destroy(vfx, duration);
    }
}
} // namespace Core::GameGrid
