/*
 * Draws a substitute pointer: a holder that trails the mouse, a picture that swaps on a press, and
 * a click effect. Start looks up the effect's rect, loads the sprites and hides the canvas group;
 * Update then moves the holder, handles both buttons and finally picks up a changed cursor type.
 * Hiding changes only the group's alpha, so movement and clicks go on unseen. Objects that were
 * not set are skipped, so the other parts still work.
 */
#include "CustomTools/CursorCanvas_v0.4/CursorCanvas.h"

#include <algorithm>

#include "CustomTools/CursorCanvas_v0.4/CursorSpritePaths.h"
#include "engine/Animation/Animation.h"
#include "engine/Assets/Resources.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Input/Input.h"
#include "engine/Input/Screen.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Random/Random.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

namespace CustomTools
{
void CursorCanvas::Start()
{
    if (Engine::Animation* animator = _clickAnimator.Get())
    {
        // The cast gives null for a plain transform; the click animation still plays then, but is
        // not moved, turned or scaled.
        _clickFXTransform = dynamic_cast<Engine::RectTransform*>(&animator->GetTransform());
    }
    SetCursor();
    _hidden = true;
    SetAlpha(0.0f);
}

void CursorCanvas::SetCursor()
{
    // Recorded before the lookup, so a type without paths is not tried again in each frame; the
    // earlier sprites stay.
    _currentCursorType = _cursorType;
    std::optional<CursorSpritePaths> paths = CursorSpritePaths::For(_cursorType);
    if (!paths)
    {
        return;
    }
    _defaultCursorSprite = Engine::Resources::Load<Engine::Sprite>(paths->Default);
    _pressedCursorSprite = Engine::Resources::Load<Engine::Sprite>(paths->Pressed);
    ShowSprite(_defaultCursorSprite);
    // Sprite pivots are already fractions of the picture, so the hot spot carries over as it is.
    auto pivotSprite = Engine::Resources::Load<Engine::Sprite>(paths->Pivot);
    Engine::Image* image = _cursorImage.Get();
    if (pivotSprite && image != nullptr)
    {
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&image->GetTransform()))
        {
            rect->SetPivot(pivotSprite->Pivot);
        }
    }
}

void CursorCanvas::ChangeCursor()
{
    if (_cursorType != _currentCursorType)
    {
        SetCursor();
    }
}

void CursorCanvas::Update()
{
    Engine::Vector3 pointer = Engine::Input::MousePosition();
    // Keeps the picture at the screen edge when the pointer leaves the window.
    _clampedX = std::clamp(pointer.x, 0.0f, static_cast<float>(Engine::Screen::Width()));
    _clampedY = std::clamp(pointer.y, 0.0f, static_cast<float>(Engine::Screen::Height()));
    if (Engine::Transform* holder = _cursorHolder.Get())
    {
        Engine::Vector3 from = holder->Position();
        Engine::Vector3 to{_clampedX, _clampedY, from.z};
        // Covers a share of the remaining way per frame, not per second: at 0.5 a gap of 100
        // shrinks to 50, then 25; at 1 the picture sits on the pointer.
        holder->SetPosition(Engine::Vector3::Lerp(from, to, std::clamp(_clamp, 0.0f, 1.0f)));
        holder->SetLocalScale({_cursorSize, _cursorSize, _cursorSize});
    }
    if (Engine::Input::GetMouseButtonDown(0))
    {
        if (_showClicks)
        {
            PlayClickFX();
        }
        ShowSprite(_pressedCursorSprite);
        Engine::Image* image = _cursorImage.Get();
        Engine::RectTransform* effect = _clickFXTransform.Get();
        if (image != nullptr && effect != nullptr)
        {
            // Replaces the pointer position set by PlayClickFX, so with a trailing cursor the
            // effect appears at the picture and not at the real pointer.
            effect->SetPosition(image->GetTransform().Position());
        }
    }
    if (Engine::Input::GetMouseButtonUp(0))
    {
        ShowSprite(_defaultCursorSprite);
    }
    if (Engine::Input::GetMouseButtonDown(1))
    {
        SetHidden(!_hidden);
    }
    ChangeCursor();
}

void CursorCanvas::SetHidden(bool hidden)
{
    _hidden = hidden;
    SetAlpha(_hidden ? 0.0f : 1.0f);
}

void CursorCanvas::PlayClickFX()
{
    Engine::RectTransform* effect = _clickFXTransform.Get();
    if (effect != nullptr)
    {
        effect->SetPosition(Engine::Input::MousePosition());
        // The turn adds to the rotation left by earlier clicks, so the angle is not limited to 45
        // degrees.
        effect->SetLocalRotation(effect->LocalRotation() *
                                 Engine::Quaternion::Euler({0.0f, 0.0f, Engine::Random::Range(0.0f, 45.0f)}));
        float scale = Engine::Random::Range(0.6f, 1.0f);
        effect->SetLocalScale({scale, scale, scale});
    }
    if (Engine::Animation* animator = _clickAnimator.Get())
    {
        animator->Play(kClickedState);
    }
}

void CursorCanvas::SetAlpha(float alpha)
{
    if (Engine::CanvasGroup* group = _canvasGroup.Get())
    {
        group->SetAlpha(alpha);
    }
}

void CursorCanvas::ShowSprite(const Engine::SpritePtr& sprite)
{
    if (Engine::Image* image = _cursorImage.Get())
    {
        image->SetSprite(sprite);
    }
}
} // namespace CustomTools
