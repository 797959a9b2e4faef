/*
 * Snaps a scroll view to a panel after a drag or on request. OnBeginDrag records the nearest panel
 * and the pointer's x, ChooseTarget compares them with the end of the drag, and ScrollToPanel then
 * starts the Glide routine or places the content at once. _isScrolling is set while Glide moves
 * the content, and OnBeginDrag ignores new drags during that time.
 */
#include "Ui/Menu/ScrollRect/ScrollRectParent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Math/Mathf.h"
#include "engine/Ui/PointerEventData.h"
#include "engine/Ui/RectTransform.h"

namespace Ui::Menu
{
namespace
{
// The glide ends (and snaps exactly) once the content is this close to its place, in canvas units.
constexpr float kSnapDistance = 5.0f;
} // namespace

void ScrollRectParent::Setup(Settings settings, PanelsContainer* panelsContainer)
{
    _settings = settings;
    _panelsContainer = panelsContainer;
}

std::vector<BaseUiPanel*> ScrollRectParent::GetAvailablePanels() const
{
    auto* container = GetPanelsContainer();
    return container != nullptr ? container->GetAvailablePanels() : std::vector<BaseUiPanel*>{};
}

void ScrollRectParent::ScrollToPanel(BaseUiPanel& panel, bool smooth)
{
    // An earlier glide and any leftover movement end first, so neither works against the new
    // target.
    StopGlide();
    StopMovement();
    if (_swipeAllowed && smooth)
    {
        _scrollRoutine = StartRoutine(Glide(Engine::Ref<BaseUiPanel>(&panel)));
        _hasScrollRoutine = true;
        SelectPanel(panel);
        return;
    }
    if (auto* content = Content())
    {
        content->SetAnchoredPosition(GetTargetContentPosition(panel));
    }
    SelectPanel(panel);
    ScrollEnded.Raise();
}

void ScrollRectParent::StopGlide()
{
    if (_hasScrollRoutine)
    {
        StopRoutine(_scrollRoutine);
        _hasScrollRoutine = false;
        // A stopped routine does not reach its own reset of the flag, so it is cleared here; left
        // true, it would make OnBeginDrag refuse drags.
        _isScrolling = false;
    }
}

Engine::Vector2 ScrollRectParent::GetTargetContentPosition(BaseUiPanel& panel)
{
    auto* viewport = Viewport();
    auto* content = Content();
    const float viewportX = viewport != nullptr ? viewport->AnchoredPosition().x : 0.0f;
    const float contentY = content != nullptr ? content->AnchoredPosition().y : 0.0f;
    // Only x changes. With the viewport at x 0, a panel at x 1080 needs the content at -1080; with
    // the viewport at 540 and the panel at 1620 it is -540.
    return {2.0f * viewportX - panel.RectTransform().AnchoredPosition().x, contentY};
}

BaseUiPanel* ScrollRectParent::GetClosestPanel(int& index) const
{
    const auto panels = GetAvailablePanels();
    const Engine::Vector3 own = GetTransform().Position();
    BaseUiPanel* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    index = -1;
    for (size_t i = 0; i < panels.size(); ++i)
    {
        const float distance = (panels[i]->GetTransform().Position() - own).SqrMagnitude();
        if (distance < best)
        {
            best = distance;
            closest = panels[i];
            index = static_cast<int>(i);
        }
    }
    return closest;
}

void ScrollRectParent::OnBeginDrag(Engine::PointerEventData& eventData)
{
    if (!_swipeAllowed || _isScrolling)
    {
        return;
    }
    ScrollView::OnBeginDrag(eventData);
    // Only the index is wanted here: ChooseTarget uses it to tell whether the drag ended on the
    // panel it began on.
    static_cast<void>(GetClosestPanel(_startPanelIndex));
    StopGlide();
    _startX = eventData.Position.x;
}

void ScrollRectParent::OnEndDrag(Engine::PointerEventData& eventData)
{
    if (!_swipeAllowed)
    {
        return;
    }
    ScrollView::OnEndDrag(eventData);
    DragEnd.Raise();
    if (auto* target = ChooseTarget(eventData))
    {
        ScrollToPanel(*target, true);
    }
}

BaseUiPanel* ScrollRectParent::ChooseTarget(const Engine::PointerEventData& eventData)
{
    int index = -1;
    BaseUiPanel* closest = GetClosestPanel(index);
    // With the default threshold of 20, a last delta of 20 returns the closest panel and 25 goes
    // on. A drag that already reached another panel takes that one, so a flick does not add a
    // second step.
    if (closest == nullptr || index != _startPanelIndex ||
        !(std::fabs(eventData.Delta.x) > _settings.MinDeltaToChangePanel))
    {
        return closest;
    }
    // A fast flick that stayed on its panel: on to the neighbour the finger pushed towards.
    const int neighbour = _startX - eventData.Position.x >= 0.0f ? index + 1 : index - 1;
    Swiped.Raise();
    const auto panels = GetAvailablePanels();
    // A drag from x 600 to 400 gives 200 and so index + 1; from 600 to 700 it gives -100 and so
    // index - 1. Past either end of the list the closest panel is returned.
    if (neighbour < 0 || neighbour >= static_cast<int>(panels.size()))
    {
        return closest;
    }
    return panels[static_cast<size_t>(neighbour)];
}

void ScrollRectParent::SelectPanel(BaseUiPanel& target)
{
    for (auto* panel : GetAvailablePanels())
    {
        if (panel != &target && panel->IsSelected())
        {
            panel->Unselect();
        }
    }
    if (!target.IsSelected())
    {
        target.Select();
    }
    // Raised even when the target was already selected, as when a short drag returns to its panel.
    PanelSelected.Raise(target);
}

Engine::Routine ScrollRectParent::Glide(Engine::Ref<BaseUiPanel> panel)
{
    auto* content = Content();
    if (content == nullptr || panel.Get() == nullptr)
    {
        co_return;
    }
    const Engine::Vector2 target = GetTargetContentPosition(*panel.Get());
    StopMovement();
    _isScrolling = true;
    ScrollStarted.Raise();
    while (Engine::Vector2::Distance(content->AnchoredPosition(), target) > kSnapDistance)
    {
        // At speed 10 and a frame of 0.016 s, t is 0.16, so 1000 units left become 840. A frame of
        // 0.2 s gives 2, clamped to 1, which lands on the target instead of passing it.
        const float t = Engine::Mathf::Clamp01(_settings.AutoScrollSpeed * Engine::Time::DeltaTime());
        content->SetAnchoredPosition(Engine::Vector2::Lerp(content->AnchoredPosition(), target, t));
        co_yield Engine::Wait::Frame{};
    }
    // Both flags are cleared before the event, so a ScrollEnded handler sees IsScrolling() as
    // false.
    _isScrolling = false;
    _hasScrollRoutine = false;
    ScrollEnded.Raise();
    StopMovement();
    content->SetAnchoredPosition(target);
}
} // namespace Ui::Menu
