/*
 * Collects layouts that need another run and rebuilds them in batches. A mark climbs from the
 * changed rect to the outermost layout around it, and one entry per such root goes into a shared
 * list. RebuildDirty runs the ordinary entries, while RebuildDirtyUnder also takes the late ones
 * below a given rect. Each rebuild walks the hierarchy twice, first from the leaves up to settle
 * sizes and then from the root down to settle positions. A global flag tells marks made during a
 * rebuild from those made outside it.
 */
#include "engine/Ui/LayoutRebuilder.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Core/ComponentCast.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Ui/ContentSizeFitter.h"
#include "engine/Ui/LayoutGroup.h"
#include "engine/Ui/RectTransform.h"

namespace Engine
{
namespace
{
// The outermost layouts that changed. A late one is one only a canvas's frame pass sees: a change the layouts
// themselves made while they ran, or one that moves a layout without resizing anything.
struct DirtyLayout
{
    Ref<RectTransform> Root;
    bool Late = false;
};

std::vector<DirtyLayout>& Dirty()
{
    static std::vector<DirtyLayout> dirty;
    return dirty;
}

bool g_rebuilding = false;
uint64_t g_everythingVersion = 1;

// Restores the previous value instead of clearing the flag, so a forced rebuild nested in another
// leaves the outer one still marked as running, also when an exception unwinds it.
struct RebuildScope
{
    RebuildScope() : Outer(g_rebuilding) { g_rebuilding = true; }
    ~RebuildScope() { g_rebuilding = Outer; }
    RebuildScope(const RebuildScope&) = delete;
    RebuildScope& operator=(const RebuildScope&) = delete;
    bool Outer;
};

template <class T> T* EnabledOn(const GameObject& object)
{
    for (const auto& component : object.Components())
    {
        if (T* controller = ComponentCast<T>::From(*component); controller && component->IsActiveAndEnabled())
        {
            return controller;
        }
    }
    return nullptr;
}

bool HasController(const GameObject& object)
{
    return EnabledOn<LayoutGroup>(object) || EnabledOn<ContentSizeFitter>(object);
}

RectTransform* ParentRect(const RectTransform& rect)
{
    return RectTransform::Of(rect.Parent());
}

// Children go first, because a parent's preferred size depends on what its children have settled
// on. On the object itself the fitter runs before the group, so that the group divides the fitted
// size and not the old one.
void LayoutInsideOut(RectTransform& node)
{
    GameObject& object = node.GetGameObject();
    if (!object.ActiveInHierarchy())
    {
        return;
    }
    auto children = object.Children();
    for (const auto& child : children)
    {
        if (auto* rect = RectTransform::Of(child->GetTransform()))
        {
            LayoutInsideOut(*rect);
        }
    }
    if (auto* fitter = EnabledOn<ContentSizeFitter>(object))
    {
        fitter->Fit();
    }
    if (auto* group = EnabledOn<LayoutGroup>(object))
    {
        group->ArrangeChildren();
    }
}

// The first pass arranged inner groups before their parents could resize them. This one runs the
// groups again from the top, so each arranges its children within the size its parent has just
// given it. Fitters don't run here.
void ArrangeOutsideIn(RectTransform& node)
{
    GameObject& object = node.GetGameObject();
    if (!object.ActiveInHierarchy())
    {
        return;
    }
    if (auto* group = EnabledOn<LayoutGroup>(object))
    {
        group->ArrangeChildren();
    }
    auto children = object.Children();
    for (const auto& child : children)
    {
        if (auto* rect = RectTransform::Of(child->GetTransform()))
        {
            ArrangeOutsideIn(*rect);
        }
    }
}

// The outermost of the layouts around the rect (itself, then its parents while they have one), or nullptr.
RectTransform* OutermostLayout(RectTransform& rect)
{
    RectTransform* root = HasController(rect.GetGameObject()) ? &rect : nullptr;
    // The climb stops at the first parent without a controller. With a group inside a plain rect
    // inside another group, a mark on the inner group stays there, whereas a mark on the plain
    // rect reaches the outer group.
    for (RectTransform* parent = ParentRect(rect); parent && HasController(parent->GetGameObject());
         parent = ParentRect(*parent))
    {
        root = parent;
    }
    return root;
}

void Mark(RectTransform& rect, bool late)
{
    RectTransform* root = OutermostLayout(rect);
    if (!root)
    {
        return;
    }
    auto& dirty = Dirty();
    // Entries hold references that can go null when their rect is destroyed, so dead ones are
    // dropped before the search.
    std::erase_if(dirty, [](const DirtyLayout& entry) { return entry.Root.Get() == nullptr; });
    auto it =
        std::find_if(dirty.begin(), dirty.end(), [root](const DirtyLayout& entry) { return entry.Root.Get() == root; });
    if (it == dirty.end())
    {
        dirty.push_back({Ref<RectTransform>(root), late});
    }
    else if (!late)
    {
        // An ordinary mark promotes a late entry, but a late mark never demotes an ordinary one;
        // otherwise RebuildDirty would skip a change it has to handle.
        it->Late = false;
    }
}

// Takes the marked layouts that pass the filter out of the list, in the order they were marked.
template <class F> std::vector<Ref<RectTransform>> Take(F&& due)
{
    std::vector<Ref<RectTransform>> taken;
    std::erase_if(Dirty(),
                  [&](const DirtyLayout& entry)
                  {
                      if (entry.Root.Get() == nullptr)
                      {
                          return true;
                      }
                      if (!due(entry))
                      {
                          return false;
                      }
                      taken.push_back(entry.Root);
                      return true;
                  });
    return taken;
}

// The roots were already taken off the list, so marks made by these rebuilds queue new entries
// without disturbing this loop. Each reference is checked again because an earlier rebuild may
// have destroyed a later root.
void RebuildAll(const std::vector<Ref<RectTransform>>& roots)
{
    for (const auto& ref : roots)
    {
        if (auto* rect = ref.Get())
        {
            LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
}
} // namespace

void LayoutRebuilder::MarkForRebuild(RectTransform& rect)
{
    // What changes while the layouts run is the layouts' own doing; a canvas's next frame pass lays it out again.
    Mark(rect, g_rebuilding);
}

void LayoutRebuilder::MarkForLateRebuild(RectTransform& rect)
{
    Mark(rect, true);
}

// Only a parent with an enabled layout group cares about a child's position or order, so a parent
// with just a size fitter isn't marked.
void LayoutRebuilder::MarkChildMoved(RectTransform& child)
{
    if (auto* parent = ParentRect(child); parent && EnabledOn<LayoutGroup>(parent->GetGameObject()))
    {
        Mark(*parent, true);
    }
}

// Queues nothing itself: it raises a counter that can be compared with a remembered value through
// EverythingVersion.
void LayoutRebuilder::MarkEverything()
{
    ++g_everythingVersion;
}

uint64_t LayoutRebuilder::EverythingVersion()
{
    return g_everythingVersion;
}

void LayoutRebuilder::RebuildDirty()
{
    // A call from inside a running rebuild returns at once and leaves the list for later, which
    // prevents recursion.
    if (g_rebuilding || Dirty().empty())
    {
        return;
    }
    RebuildAll(Take([](const DirtyLayout& entry) { return !entry.Late; }));
}

void LayoutRebuilder::RebuildDirtyUnder(RectTransform& top, bool everything)
{
    if (g_rebuilding)
    {
        return;
    }
    // The entries are taken even when everything is rebuilt, since the pass over the whole of top
    // covers them and they would otherwise run again.
    auto roots = Take([&](const DirtyLayout& entry) { return entry.Root.Get()->IsChildOf(top); });
    if (everything)
    {
        ForceRebuildLayoutImmediate(top);
        return;
    }
    RebuildAll(roots);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect)
{
    RebuildScope scope;
    LayoutInsideOut(rect);
    ArrangeOutsideIn(rect);
}

bool LayoutRebuilder::IsRebuilding()
{
    return g_rebuilding;
}
} // namespace Engine
