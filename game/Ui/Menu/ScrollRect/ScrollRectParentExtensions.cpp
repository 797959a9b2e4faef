/*
 * Looks up a panel among the source's available ones and hands it to ScrollRectParent, and lets
 * async code wait for the glide to finish. The scrolling calls run Find or FindOfClass and pass
 * the result to ScrollTo, the one place that handles a failed lookup.
 */
#include "Ui/Menu/ScrollRect/ScrollRectParentExtensions.h"

#include "engine/Async/Awaiters.h"
#include "engine/Log/Log.h"

namespace Ui::Menu
{
void ScrollRectParentExtensions::ScrollToPanel(ScrollRectParent& source, const BaseUiPanel* panel)
{
    ScrollTo(source, Find(source, panel), true);
}

void ScrollRectParentExtensions::ForceSelectPanel(ScrollRectParent& source, const BaseUiPanel* panel)
{
    ScrollTo(source, Find(source, panel), false);
}

BaseUiPanel* ScrollRectParentExtensions::Find(ScrollRectParent& source, const BaseUiPanel* panel)
{
    for (auto* available : source.GetAvailablePanels())
    {
        if (panel != nullptr && available == panel)
        {
            return available;
        }
    }
    return nullptr;
}

BaseUiPanel* ScrollRectParentExtensions::FindOfClass(ScrollRectParent& source, const std::type_info& type)
{
    for (auto* available : source.GetAvailablePanels())
    {
        // Only the exact class matches: a panel of a class derived from the requested one is
        // passed over.
        if (typeid(*available) == type)
        {
            return available;
        }
    }
    return nullptr;
}

void ScrollRectParentExtensions::ScrollTo(ScrollRectParent& source, BaseUiPanel* panel, bool smooth)
{
    if (panel == nullptr)
    {
        Engine::Log::Error("Failed To Scroll. Panel was null");
        return;
    }
    source.ScrollToPanel(*panel, smooth);
}

Engine::Task<> ScrollRectParentExtensions::WaitWhileScrolling(ScrollRectParent& source,
                                                              Engine::CancellationToken cancellation)
{
    // This is a plain function, so the reference becomes a Ref before the first wait and no raw
    // reference is held across frames.
    return WaitWhile(Engine::Ref<ScrollRectParent>(&source), cancellation);
}

Engine::Task<> ScrollRectParentExtensions::WaitWhile(Engine::Ref<ScrollRectParent> source,
                                                     Engine::CancellationToken cancellation)
{
    // IsScrolling() turns true inside the glide routine, so a frame passes before the first check.
    co_await Engine::NextFrame();
    cancellation.ThrowIfCancellationRequested();
    auto scrolling = [source]
    {
        auto* live = source.Get();
        // A source destroyed during the wait counts as not scrolling, which ends the wait.
        return live != nullptr && live->IsScrolling();
    };
    auto wait = Engine::WaitWhile(scrolling, cancellation);
    co_await wait;
}
} // namespace Ui::Menu
