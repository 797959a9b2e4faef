#pragma once

#include <typeinfo>

#include "Ui/Menu/ScrollRect/ScrollRectParent.h"
#include "engine/Async/CancellationToken.h"
#include "engine/Async/Task.h"

namespace Ui::Menu
{
// Scrolls by panel or by panel class, and waits for a glide to end. A panel that is not among the available
// ones logs "Failed To Scroll. Panel was null" and changes nothing.
class ScrollRectParentExtensions
{
public:
    static void ScrollToPanel(ScrollRectParent& source, const BaseUiPanel* panel);
    template <class T> static void ScrollToPanel(ScrollRectParent& source)
    {
        ScrollTo(source, FindOfClass(source, typeid(T)), true);
    }
    static void ForceSelectPanel(ScrollRectParent& source, const BaseUiPanel* panel);
    // Waits a frame, then frame by frame while the source scrolls; the token ends it cancelled.
    static Engine::Task<> WaitWhileScrolling(ScrollRectParent& source, Engine::CancellationToken cancellation = {});

private:
    [[nodiscard]] static BaseUiPanel* Find(ScrollRectParent& source, const BaseUiPanel* panel);
    [[nodiscard]] static BaseUiPanel* FindOfClass(ScrollRectParent& source, const std::type_info& type);
    static void ScrollTo(ScrollRectParent& source, BaseUiPanel* panel, bool smooth);
    static Engine::Task<> WaitWhile(Engine::Ref<ScrollRectParent> source, Engine::CancellationToken cancellation);
};
} // namespace Ui::Menu
