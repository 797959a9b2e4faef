/*
 * Serves a rectangle that listens for a press and a click, can resize smoothly and can hide its
 * extra views. Both pointer handlers go through RaiseOnce, each with its own callback list, so a
 * press leaves the click callbacks in place. OnDisable ends a show: it drops the callbacks and
 * turns back on the views that HideAdditional turned off.
 */
#include "CustomTools/TutorialUI/ClickableArea.h"

#include <memory>

#include "Hollin/Utils/Coroutines/CoroutinePresets.h"
#include "engine/Core/GameObject.h"
#include "engine/Math/Mathf.h"

namespace CustomTools::TutorialUI
{
void ClickableArea::Awake()
{
    if (_image.Get() == nullptr)
    {
        _image = GetComponent<Engine::Image>();
    }
}

Engine::RectTransform& ClickableArea::RectTransform() const
{
    Engine::Image* image = _image.Get();
    auto* rect = image != nullptr ? image->GetRectTransform() : nullptr;
    // Falls back to the object's own transform, which must be a RectTransform when no image
    // supplies one.
    if (rect == nullptr)
    {
        rect = dynamic_cast<Engine::RectTransform*>(&GetGameObject().GetTransform());
    }
    return *rect;
}

void ClickableArea::HideAdditional()
{
    for (auto& view : _additionalView)
    {
        if (auto* object = view.Get())
        {
            object->SetActive(false);
        }
    }
}

void ClickableArea::SmoothChangeSize(Engine::Vector2 size)
{
    // Two routines would both write the size, so the earlier one is stopped; the new one starts
    // from the size reached so far, without a jump.
    StopRoutine(_resize);
    Engine::Ref<Engine::RectTransform> rect(RectTransform());
    Engine::Vector2 start = rect->SizeDelta();
    auto apply = [rect, start, size](float progress)
    {
        // A width going from 100 to 200 is 125 at progress 0.25; the clamp keeps it from passing
        // the target.
        float t = Engine::Mathf::Clamp(progress, 0.0f, 1.0f);
        rect->SetSizeDelta({start.x + (size.x - start.x) * t, start.y + (size.y - start.y) * t});
    };
    _resize = StartRoutine(Hollin::Utils::CoroutinePresets::LerpAction(_changeSizeTime, apply));
}

void ClickableArea::OnPointerClick(Engine::PointerEventData& /*eventData*/)
{
    RaiseOnce(OneShotClicked);
}

void ClickableArea::OnPointerDown(Engine::PointerEventData& /*eventData*/)
{
    RaiseOnce(OneShotPointerDown);
}

void ClickableArea::RaiseOnce(OneShotEvent& callbacks)
{
    if (!callbacks.HasSubscribers())
    {
        return;
    }
    // Taken out before they run: a callback that shows this pooled hole again with a new callback keeps it.
    callbacks.RaiseOnce();
}

void ClickableArea::OnDisable()
{
    OneShotClicked.Clear();
    OneShotPointerDown.Clear();
    for (auto& view : _additionalView)
    {
        if (auto* object = view.Get())
        {
            object->SetActive(true);
        }
    }
}
} // namespace CustomTools::TutorialUI
