/*
 * Lends out holes by their active flag alone: a hole is free while its object is inactive and
 * taken while it is active. ShowRect activates what GetArea returns, which is what reserves it,
 * and HideAll frees every live hole at once.
 */
#include "CustomTools/TutorialUI/ClickableAreaPool.h"

#include <stdexcept>

#include "CustomTools/TutorialUI/ClickableArea.h"
#include "engine/Core/GameObject.h"
#include "engine/Ui/RectTransform.h"

namespace CustomTools::TutorialUI
{
ClickableArea& ClickableAreaPool::GetArea()
{
    for (auto& area : _areas)
    {
        if (auto* live = area.Get(); live != nullptr && !live->GetGameObject().ActiveSelf())
        {
            return *live;
        }
    }
    // The first entry decides where new holes go: under its parent, or under the first hole itself
    // when it has no parent.
    ClickableArea* first = _areas.empty() ? nullptr : _areas.front().Get();
    if (first == nullptr || !_builder)
    {
        throw std::logic_error("The hole pool has no template hole.");
    }
    Engine::Transform* parent = first->GetGameObject().GetTransform().Parent();
    ClickableArea& copy = _builder(parent != nullptr ? *parent : first->GetGameObject().GetTransform());
    // Hidden on arrival, so the new hole counts as free until the caller activates it, just like a
    // reused one.
    copy.GetGameObject().SetActive(false);
    _areas.emplace_back(copy);
    return copy;
}

ClickableArea& ClickableAreaPool::ShowRect(Engine::Vector2 position, Engine::Vector2 size)
{
    ClickableArea& area = GetArea();
    area.GetGameObject().SetActive(true);
    Engine::RectTransform& rect = area.RectTransform();
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return area;
}

void ClickableAreaPool::ShowRects(const std::vector<Engine::Rect>& rects)
{
    for (const Engine::Rect& rect : rects)
    {
        ShowRect({rect.x, rect.y}, {rect.width, rect.height});
    }
}

void ClickableAreaPool::HideAll()
{
    for (auto& area : _areas)
    {
        if (auto* live = area.Get())
        {
            live->GetGameObject().SetActive(false);
        }
    }
}
} // namespace CustomTools::TutorialUI
