#pragma once

#include "Ui/SettingsPopup/OnOffSettings.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Routines/Routine.h"
#include "engine/Routines/RoutineHandle.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

namespace Ui::SettingsPopup
{
// A switch whose handle slides between two x positions, changing its handle and background sprites.
class OnOffSettingsToggle : public OnOffSettings
{
public:
    // The look of one state; the off state's x is expected to be the on state's negated.
    struct StateComponents
    {
        // The time of a slide over the whole travel.
        static constexpr float TotalTime = 0.1f;

        Engine::SpritePtr _handleSprite;
        Engine::SpritePtr _bgSprite;
        float _xPos = 0.0f;
    };

    void SetLook(StateComponents on, StateComponents off, Engine::Image* handleImage, Engine::Image* handleBg,
                 Engine::RectTransform* handle);
    // Stops a slide in progress and shows the state now chosen.
    void UpdateContent(bool force) override;

    // The time a slide from the handle's position to the target takes: the remaining part of the full travel.
    [[nodiscard]] float SlideDuration(float target) const;

private:
    void ApplySprites(const StateComponents& state);
    void SetHandleX(float x);
    Engine::Routine Slide(StateComponents state);

    StateComponents _on;
    StateComponents _off;
    Engine::Ref<Engine::Image> _handleImage;
    Engine::Ref<Engine::Image> _handleBg;
    Engine::Ref<Engine::RectTransform> _handle;
    Engine::RoutineHandle _switchCor;
};
} // namespace Ui::SettingsPopup
