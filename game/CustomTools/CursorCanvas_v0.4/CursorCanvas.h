#pragma once

#include "CustomTools/CursorCanvas_v0.4/CursorType.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Rendering/Sprite.h"

namespace Engine
{
class Animation;
class CanvasGroup;
class Image;
class RectTransform;
class Transform;
} // namespace Engine

namespace CustomTools
{
// A hand or pointer picture that follows the pointer and shows presses, so that screen recordings show where the
// player touches. It starts hidden; the secondary button shows and hides it.
class CursorCanvas : public Engine::Component
{
public:
    static constexpr const char* kClickedState = "clicked";

    void SetShowClicks(bool showClicks) { _showClicks = showClicks; }
    void SetCursorType(CursorType type) { _cursorType = type; }
    // How far the picture moves toward the pointer each frame (used clamped to 0..1).
    void SetClamp(float clamp) { _clamp = clamp; }
    void SetCursorSize(float size) { _cursorSize = size; }
    void SetCursorHolder(Engine::Ref<Engine::Transform> holder) { _cursorHolder = std::move(holder); }
    void SetCursorImage(Engine::Ref<Engine::Image> image) { _cursorImage = std::move(image); }
    void SetClickAnimator(Engine::Ref<Engine::Animation> animator) { _clickAnimator = std::move(animator); }
    void SetCanvasGroup(Engine::Ref<Engine::CanvasGroup> group) { _canvasGroup = std::move(group); }

    [[nodiscard]] CursorType GetCursorType() const { return _cursorType; }
    [[nodiscard]] CursorType CurrentCursorType() const { return _currentCursorType; }
    [[nodiscard]] bool Hidden() const { return _hidden; }
    // Hides or shows the whole cursor, as the secondary button does.
    void SetHidden(bool hidden);
    [[nodiscard]] const Engine::SpritePtr& DefaultCursorSprite() const { return _defaultCursorSprite; }
    [[nodiscard]] const Engine::SpritePtr& PressedCursorSprite() const { return _pressedCursorSprite; }

    // Loads the pictures of the chosen type and shows the one at rest.
    void SetCursor();
    // Reloads the pictures when the chosen type changed (for a control that switches it).
    void ChangeCursor();
    // Plays the click effect at the pointer.
    void PlayClickFX();

protected:
    void Start() override;
    void Update() override;

private:
    void SetAlpha(float alpha);
    void ShowSprite(const Engine::SpritePtr& sprite);

    bool _showClicks = true;
    CursorType _cursorType = CursorType::Default;
    float _clamp = 1.0f;
    float _cursorSize = 1.0f;
    Engine::Ref<Engine::Transform> _cursorHolder;
    Engine::Ref<Engine::Image> _cursorImage;
    Engine::SpritePtr _defaultCursorSprite;
    Engine::SpritePtr _pressedCursorSprite;
    Engine::Ref<Engine::Animation> _clickAnimator;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    CursorType _currentCursorType = CursorType::Default;
    float _clampedX = 0.0f;
    float _clampedY = 0.0f;
    Engine::Ref<Engine::RectTransform> _clickFXTransform;
    bool _hidden = false;
};
} // namespace CustomTools
