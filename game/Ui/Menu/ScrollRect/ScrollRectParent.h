#pragma once

#include <string>
#include <vector>

#include "Ui/Menu/UiPanel/BaseUiPanel.h"
#include "Ui/Menu/UiPanel/PanelsContainer.h"
#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"
#include "engine/Math/Vector2.h"
#include "engine/Routines/Routine.h"
#include "engine/Routines/RoutineHandle.h"
#include "engine/Ui/ScrollView.h"

namespace Ui::Menu
{
// A horizontal scroll view that snaps to panels: at the end of a drag it glides to the panel nearest the view
// (or, after a fast flick that stayed on its panel, to the neighbour in the flick's direction). The selected
// panel changes when a glide starts, not when it ends.
class ScrollRectParent : public Engine::ScrollView
{
public:
    struct Settings
    {
        // The fraction per second of the remaining distance the glide covers.
        float AutoScrollSpeed = 10.0f;
        // The pointer movement of the last drag event, in screen pixels, above which a flick changes panel.
        float MinDeltaToChangePanel = 20.0f;
    };

    Engine::Event<BaseUiPanel&> PanelSelected;
    Engine::Event<> ScrollStarted;
    Engine::Event<> ScrollEnded;
    // Raised at the end of every accepted drag.
    Engine::Event<> DragEnd;
    // Raised when a flick moves on to a neighbour (also when there is none and the view springs back).
    Engine::Event<> Swiped;

    void Setup(Settings settings, PanelsContainer* panelsContainer);
    [[nodiscard]] virtual PanelsContainer* GetPanelsContainer() const { return _panelsContainer.Get(); }
    [[nodiscard]] std::vector<BaseUiPanel*> GetAvailablePanels() const;

    // Glides (smooth) or jumps to the panel, and selects it.
    void ScrollToPanel(BaseUiPanel& panel, bool smooth);
    [[nodiscard]] bool IsScrolling() const { return _isScrolling; }
    [[nodiscard]] bool SwipeAllowed() const { return _swipeAllowed; }
    // Off: drags do nothing and every scroll jumps.
    void SetSwipeAllowed(bool allowed) { _swipeAllowed = allowed; }

    // The content's anchored position that shows the panel in the viewport.
    [[nodiscard]] Engine::Vector2 GetTargetContentPosition(BaseUiPanel& panel);
    // The available panel nearest to the view (the first on a tie), with its index; null when there is none.
    [[nodiscard]] BaseUiPanel* GetClosestPanel(int& index) const;

    // The extra fields the inspector of a scroll view shows for this class.
    [[nodiscard]] virtual std::vector<std::string> GetAdditionalContentNames() const { return {}; }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

private:
    void SelectPanel(BaseUiPanel& target);
    [[nodiscard]] BaseUiPanel* ChooseTarget(const Engine::PointerEventData& eventData);
    void StopGlide();
    Engine::Routine Glide(Engine::Ref<BaseUiPanel> panel);

    Settings _settings;
    Engine::Ref<PanelsContainer> _panelsContainer;
    bool _swipeAllowed = true;
    bool _isScrolling = false;
    Engine::RoutineHandle _scrollRoutine;
    bool _hasScrollRoutine = false;
    int _startPanelIndex = 0;
    float _startX = 0.0f;
};
} // namespace Ui::Menu
