#include "engine/Ui/LayoutRebuilder.h"

#include <algorithm>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Ui/ContentSizeFitter.h"
#include "engine/Ui/LayoutGroup.h"
#include "engine/Ui/RectTransform.h"

namespace Engine
{
namespace
{
std::vector<Ref<RectTransform>>& Dirty()
{
    static std::vector<Ref<RectTransform>> dirty;
    return dirty;
}

bool g_rebuilding = false;

struct RebuildScope
{
    RebuildScope() : Outer(g_rebuilding) { g_rebuilding = true; }
    ~RebuildScope() { g_rebuilding = Outer; }
    RebuildScope(const RebuildScope&) = delete;
    RebuildScope& operator=(const RebuildScope&) = delete;
    bool Outer;
};

enum class ControllerKind
{
    None,
    Group,
    Fitter,
};

// Layout passes walk every UI object each frame; classify each dynamic type once instead of casting per visit.
ControllerKind KindOf(Component& component)
{
    static std::vector<std::pair<const std::type_info*, ControllerKind>> known;
    const std::type_info* type = &typeid(component);
    for (const auto& [seen, kind] : known)
    {
        if (seen == type)
        {
            return kind;
        }
    }
    ControllerKind kind = ControllerKind::None;
    if (dynamic_cast<LayoutGroup*>(&component))
    {
        kind = ControllerKind::Group;
    }
    else if (dynamic_cast<ContentSizeFitter*>(&component))
    {
        kind = ControllerKind::Fitter;
    }
    known.emplace_back(type, kind);
    return kind;
}

template <class T> T* EnabledOn(const GameObject& object)
{
    constexpr ControllerKind wanted = std::is_same_v<T, LayoutGroup> ? ControllerKind::Group : ControllerKind::Fitter;
    for (const auto& component : object.Components())
    {
        if (KindOf(*component) == wanted && component->IsActiveAndEnabled())
        {
            return static_cast<T*>(component.get());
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
    return dynamic_cast<RectTransform*>(rect.Parent());
}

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
        if (auto* rect = dynamic_cast<RectTransform*>(&child->GetTransform()))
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
        if (auto* rect = dynamic_cast<RectTransform*>(&child->GetTransform()))
        {
            ArrangeOutsideIn(*rect);
        }
    }
}
} // namespace

void LayoutRebuilder::MarkForRebuild(RectTransform& rect)
{
    if (g_rebuilding)
    {
        return;
    }
    RectTransform* root = HasController(rect.GetGameObject()) ? &rect : nullptr;
    for (RectTransform* parent = ParentRect(rect); parent && HasController(parent->GetGameObject());
         parent = ParentRect(*parent))
    {
        root = parent;
    }
    if (!root)
    {
        return;
    }
    auto& dirty = Dirty();
    std::erase_if(dirty, [](const Ref<RectTransform>& ref) { return ref.Get() == nullptr; });
    if (std::none_of(dirty.begin(), dirty.end(), [root](const Ref<RectTransform>& ref) { return ref.Get() == root; }))
    {
        dirty.emplace_back(root);
    }
}

void LayoutRebuilder::RebuildDirty()
{
    if (g_rebuilding || Dirty().empty())
    {
        return;
    }
    auto dirty = std::move(Dirty());
    Dirty().clear();
    for (const auto& ref : dirty)
    {
        if (auto* rect = ref.Get())
        {
            ForceRebuildLayoutImmediate(*rect);
        }
    }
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
