/*
 * Both calls show a hole through the base class's ShowHole, which also activates the overlay's
 * object, and then add the caller's function to a one-shot event of the returned area.
 */
#include "CustomTools/TutorialUI/VisibilityLimiter.h"

#include "CustomTools/TutorialUI/ClickableArea.h"

namespace CustomTools::TutorialUI
{
ClickableArea& VisibilityLimiter::ShowClickableAt(Engine::Vector2 position, Engine::Vector2 size,
                                                  std::function<void()> onClicked)
{
    ClickableArea& area = ShowHole(position, size);
    area.OneShotClicked.Add(std::move(onClicked));
    return area;
}

void VisibilityLimiter::ShowPointerDownAt(Engine::Vector2 position, Engine::Vector2 size,
                                          std::function<void()> onPointerDown)
{
    ShowHole(position, size).OneShotPointerDown.Add(std::move(onPointerDown));
}
} // namespace CustomTools::TutorialUI
