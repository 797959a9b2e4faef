/*
 * Gives a button an active and an inactive look and keeps its interactability in step.
 * SetActiveState, Activate and Deactivate all lead to ApplyLook, which updates the texts, the
 * sprite asset, the target image and the linked objects in one pass. The state is not compared
 * with the last one, so each call applies everything again.
 */
#include "Hollin/Utils/UI/StateButton.h"

#include "engine/Log/Log.h"
#include "engine/Ui/Image.h"

namespace Hollin::Utils
{
void StateButton::GlyphicStates::Apply(bool active) const
{
    Engine::Text* text = _text.Get();
    // An entry without a text is skipped, and ApplyLook goes on with the next.
    if (text == nullptr)
    {
        return;
    }
    text->SetColor(active ? _activeColor : _inactiveColor);
    text->SetMaterial(active ? _activeFont : _inactiveFont);
}

void StateButton::GLYSpritesState::Apply(bool active) const
{
    if (Engine::Text* text = _text.Get())
    {
        text->SetSpriteAsset(active ? _active : _inactive);
    }
}

void StateButton::SetActiveState(bool active)
{
    if (active)
    {
        Activate();
    }
    else
    {
        Deactivate();
    }
}

void StateButton::Activate()
{
    ApplyLook(true);
}

void StateButton::Deactivate()
{
    ApplyLook(false);
}

void StateButton::ApplyLook(bool active)
{
    _button->SetInteractable(active);
    for (const GlyphicStates& state : _textStates)
    {
        state.Apply(active);
    }
    _glySpritesState.Apply(active);
    // The cast gives null for a missing graphic and for one that is not an Image; then only the
    // image step is skipped.
    auto* image = dynamic_cast<Engine::Image*>(_button->TargetGraphic());
    if (image == nullptr)
    {
        Engine::Log::ErrorF("'{}' has no target image to show its look", GetGameObject().Name());
    }
    else if (_viewType == StateButtonViewType::Material)
    {
        image->SetMaterial(active ? nullptr : _grayscaleMat);
    }
    else if (_viewType == StateButtonViewType::Sprite)
    {
        image->SetSprite(active ? _spriteButtonActive : _spriteButtonInactive);
    }
    // Reached even after the error above, so the objects still follow the state.
    for (const auto& object : _activeSceneObjects)
    {
        object->SetActive(active);
    }
}
} // namespace Hollin::Utils
