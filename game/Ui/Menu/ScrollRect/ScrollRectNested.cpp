/*
 * Decides at the start of a drag whether this view or its parent scroll handles it, then sends the
 * rest of the drag the same way while the parent exists. Start finds the parent, OnBeginDrag
 * stores the choice in _routeToParent, OnDrag and OnEndDrag read it, and OnEndDrag clears it.
 */
#include "Ui/Menu/ScrollRect/ScrollRectNested.h"

#include <cmath>

#include "Ui/Menu/ScrollRect/ScrollRectParent.h"
#include "engine/Core/GameObject.h"
#include "engine/Log/Log.h"
#include "engine/Ui/PointerEventData.h"

namespace Ui::Menu
{
void ScrollRectNested::Start()
{
    // A parent given through SetParentScroll before Start wins over the search.
    if (_parentScroll.Get() != nullptr)
    {
        return;
    }
    if (auto* parent = GetTransform().Parent())
    {
        _parentScroll = parent->GetGameObject().GetComponentInParent<ScrollRectParent>(true);
    }
    if (_parentScroll.Get() == nullptr)
    {
        Engine::Log::Error("Parent scroll is null");
    }
}

void ScrollRectNested::OnInitializePotentialDrag(Engine::PointerEventData& eventData)
{
    // The direction of the drag is not known yet, so both views get this event.
    if (auto* parent = _parentScroll.Get())
    {
        parent->OnInitializePotentialDrag(eventData);
    }
    ScrollView::OnInitializePotentialDrag(eventData);
}

void ScrollRectNested::OnBeginDrag(Engine::PointerEventData& eventData)
{
    const float dx = std::fabs(eventData.Delta.x);
    const float dy = std::fabs(eventData.Delta.y);
    auto* parent = _parentScroll.Get();
    // With Horizontal() off, a delta of (12, 3) goes to the parent and (3, 12) stays here. Equal
    // parts stay here too.
    _routeToParent = parent != nullptr && ((!Horizontal() && dx > dy) || (!Vertical() && dx < dy));
    if (_routeToParent)
    {
        parent->OnBeginDrag(eventData);
    }
    else
    {
        ScrollView::OnBeginDrag(eventData);
    }
}

void ScrollRectNested::OnDrag(Engine::PointerEventData& eventData)
{
    if (auto* parent = _parentScroll.Get(); _routeToParent && parent != nullptr)
    {
        parent->OnDrag(eventData);
    }
    else
    {
        ScrollView::OnDrag(eventData);
    }
}

void ScrollRectNested::OnEndDrag(Engine::PointerEventData& eventData)
{
    if (auto* parent = _parentScroll.Get(); _routeToParent && parent != nullptr)
    {
        parent->OnEndDrag(eventData);
    }
    else
    {
        ScrollView::OnEndDrag(eventData);
    }
    _routeToParent = false;
}
} // namespace Ui::Menu
