#pragma once

#include "engine/Core/Ref.h"
#include "engine/Ui/ScrollView.h"

namespace Ui::Menu
{
// A scroll view inside a panel that hands the drags of its other axis to the parent scroll, so a vertical list
// scrolls vertically and a mostly horizontal swipe on it still moves the menu.
class ScrollRectNested : public Engine::ScrollView
{
public:
    void SetParentScroll(Engine::ScrollView* scroll) { _parentScroll = scroll; }
    [[nodiscard]] Engine::ScrollView* ParentScroll() const { return _parentScroll.Get(); }
    [[nodiscard]] bool RoutesToParent() const { return _routeToParent; }

    void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    Engine::Ref<Engine::ScrollView> _parentScroll;
    bool _routeToParent = false;
};
} // namespace Ui::Menu
