/*
 * Shows and hides an overlay with holes. The holes live in one pool of areas, and SetBackground
 * hands the cover a pointer to that same pool. Showing activates the object, hiding clears the
 * holes and deactivates it, and the disable callback puts the default color back.
 */
#include "CustomTools/TutorialUI/VisibilityLimiterNoRaycast.h"

#include "CustomTools/TutorialUI/ClickableArea.h"
#include "CustomTools/TutorialUI/HoledCover.h"
#include "engine/Core/GameObject.h"

namespace CustomTools::TutorialUI
{
void VisibilityLimiterNoRaycast::SetBackground(HoledCover& background)
{
    _background = &background;
    background.SetHoles(&_areas);
}

ClickableArea& VisibilityLimiterNoRaycast::ShowHole(Engine::Vector2 position, Engine::Vector2 size)
{
    GetGameObject().SetActive(true);
    return _areas.ShowRect(position, size);
}

void VisibilityLimiterNoRaycast::ShowAt(Engine::Vector2 position, Engine::Vector2 size)
{
    ShowHole(position, size);
}

void VisibilityLimiterNoRaycast::ShowAtScaled(Engine::Vector2 position, Engine::Vector2 size,
                                              float startScaleMultiplier)
{
    // With a size of 100 x 50 and a multiplier of 2, the hole opens at 200 x 100 and then changes
    // to 100 x 50.
    ClickableArea& area = ShowHole(position, size * startScaleMultiplier);
    area.SmoothChangeSize(size);
}

void VisibilityLimiterNoRaycast::ShowAt(const std::vector<Engine::Rect>& rects)
{
    GetGameObject().SetActive(true);
    _areas.ShowRects(rects);
}

void VisibilityLimiterNoRaycast::ShowBackground()
{
    GetGameObject().SetActive(true);
}

void VisibilityLimiterNoRaycast::SetBackgroundColor(Engine::Color color)
{
    if (auto* background = _background.Get())
    {
        background->SetColor(color);
    }
}

void VisibilityLimiterNoRaycast::Hide()
{
    _areas.HideAll();
    GetGameObject().SetActive(false);
}

void VisibilityLimiterNoRaycast::OnDisable()
{
    // Runs for a deactivation from elsewhere as well as for Hide, so a color set for one showing
    // does not carry over to the next.
    if (auto* background = _background.Get())
    {
        background->SetColor(_defaultColor);
    }
}
} // namespace CustomTools::TutorialUI
