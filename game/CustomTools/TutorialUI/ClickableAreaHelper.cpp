/*
 * Activates its own object before asking its pool for holes, and hangs the caller's callback on
 * the one-shot event of the hole just shown. Each show adds to the holes already visible and
 * nothing here but Hide clears them, so a caller that replaces one hole with another hides first.
 */
#include "CustomTools/TutorialUI/ClickableAreaHelper.h"

#include "CustomTools/TutorialUI/ClickableArea.h"
#include "engine/Core/GameObject.h"

namespace CustomTools::TutorialUI
{
void ClickableAreaHelper::ShowClickableAt(Engine::Vector2 position, Engine::Vector2 size,
                                          std::function<void()> onClicked)
{
    GetGameObject().SetActive(true);
    _areas.ShowRect(position, size).OneShotClicked.Add(std::move(onClicked));
}

void ClickableAreaHelper::ShowPointerDownAt(Engine::Vector2 position, Engine::Vector2 size,
                                            std::function<void()> onPointerDown)
{
    GetGameObject().SetActive(true);
    _areas.ShowRect(position, size).OneShotPointerDown.Add(std::move(onPointerDown));
}

void ClickableAreaHelper::ShowAt(const std::vector<Engine::Rect>& rects)
{
    GetGameObject().SetActive(true);
    _areas.ShowRects(rects);
}

void ClickableAreaHelper::Hide()
{
    _areas.HideAll();
    GetGameObject().SetActive(false);
}
} // namespace CustomTools::TutorialUI
