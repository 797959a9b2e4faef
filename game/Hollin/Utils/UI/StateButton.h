/*
 * Holds what a two-look button needs: the button itself, the sprites or grayscale material for its
 * background, the caption styles and a list of scene objects. The setters only store their
 * arguments and none of them redraws anything, so configuring the button and showing a look are
 * separate steps. SetButton has to come before the click event or the position is asked for, since
 * both go straight through the stored reference.
 */
#pragma once

#include <memory>
#include <vector>

#include "Hollin/Utils/UI/StateButtonViewType.h"
#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Events/EventView.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vector3.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/TextSpriteAsset.h"
#include "engine/Ui/UiMaterial.h"

namespace Hollin::Utils
{
// A purchase-style button with an active and an inactive look; users call SetActiveState with whether the
// player can pay.
class StateButton : public Engine::Component
{
public:
    // The colour and font material of one caption in the two looks; an entry without text is skipped.
    class GlyphicStates
    {
    public:
        GlyphicStates() = default;
        // Both fonts come before both colours. The colours default to white, so a caption that
        // differs only in its font can leave them out: GlyphicStates(text, fontA, fontB) is white
        // in both looks.
        GlyphicStates(Engine::Ref<Engine::Text> text, std::shared_ptr<Engine::UiMaterial> activeFont,
                      std::shared_ptr<Engine::UiMaterial> inactiveFont,
                      Engine::Color activeColor = Engine::Color::White(),
                      Engine::Color inactiveColor = Engine::Color::White())
            : _text(std::move(text)), _activeFont(std::move(activeFont)), _inactiveFont(std::move(inactiveFont)),
              _activeColor(activeColor), _inactiveColor(inactiveColor)
        {
        }
        void Apply(bool active) const;

    private:
        // Stays unset in a default-constructed entry, which is the case that gets skipped.
        Engine::Ref<Engine::Text> _text;
        std::shared_ptr<Engine::UiMaterial> _activeFont;
        std::shared_ptr<Engine::UiMaterial> _inactiveFont;
        Engine::Color _activeColor = Engine::Color::White();
        Engine::Color _inactiveColor = Engine::Color::White();
    };

    // The sprite asset that a caption's sprite tags use in the two looks.
    class GLYSpritesState
    {
    public:
        GLYSpritesState() = default;
        // The assets are shared and const: this entry keeps them alive but cannot alter them.
        GLYSpritesState(Engine::Ref<Engine::Text> text, std::shared_ptr<const Engine::TextSpriteAsset> active,
                        std::shared_ptr<const Engine::TextSpriteAsset> inactive)
            : _text(std::move(text)), _active(std::move(active)), _inactive(std::move(inactive))
        {
        }
        void Apply(bool active) const;

    private:
        Engine::Ref<Engine::Text> _text;
        std::shared_ptr<const Engine::TextSpriteAsset> _active;
        std::shared_ptr<const Engine::TextSpriteAsset> _inactive;
    };

    void SetButton(Engine::Ref<Engine::Button> button) { _button = std::move(button); }
    void SetViewType(StateButtonViewType viewType) { _viewType = viewType; }
    void SetGrayscaleMat(std::shared_ptr<Engine::UiMaterial> material) { _grayscaleMat = std::move(material); }
    // Both sprites are replaced in one call, so a new active sprite is never paired with an
    // inactive one left from an earlier call.
    void SetSprites(Engine::SpritePtr active, Engine::SpritePtr inactive)
    {
        _spriteButtonActive = std::move(active);
        _spriteButtonInactive = std::move(inactive);
    }
    // Replaces the whole list. A second call drops the captions of the first, so pass them all
    // together.
    void SetTextStates(std::vector<GlyphicStates> states) { _textStates = std::move(states); }
    void SetGlySpritesState(GLYSpritesState state) { _glySpritesState = std::move(state); }
    void SetActiveSceneObjects(std::vector<Engine::Ref<Engine::GameObject>> objects)
    {
        _activeSceneObjects = std::move(objects);
    }

    // The button's click event, for users to subscribe to.
    [[nodiscard]] Engine::EventView<> onClick() const { return _button->OnClick(); }
    // The position of the button's transform, which need not be that of the object carrying this
    // component.
    [[nodiscard]] Engine::Vector3 RootPos() const { return _button->GetTransform().Position(); }
    // A non-owning pointer. It can be tested for null, unlike the two accessors above, which
    // dereference the reference at once.
    [[nodiscard]] Engine::Button* Button() const { return _button.Get(); }

    void SetActiveState(bool active);
    void Activate();
    void Deactivate();

protected:
    // Protected so that derived buttons can reach it directly.
    Engine::Ref<Engine::Button> _button;

private:
    void ApplyLook(bool active);

    // A button whose view type is never set uses Material.
    StateButtonViewType _viewType = StateButtonViewType::Material;
    std::shared_ptr<Engine::UiMaterial> _grayscaleMat;
    Engine::SpritePtr _spriteButtonActive;
    Engine::SpritePtr _spriteButtonInactive;
    std::vector<GlyphicStates> _textStates;
    // A single entry, not a list as for the fonts and colours: one caption at most switches its
    // sprite asset.
    GLYSpritesState _glySpritesState;
    std::vector<Engine::Ref<Engine::GameObject>> _activeSceneObjects;
};
} // namespace Hollin::Utils
