#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "Ui/Menu/UiPanel/PanelsContainer.h"
#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"
#include "engine/Math/Vector2.h"
#include "engine/Ui/RectTransform.h"

namespace Ui::Menu
{
// A middle panel with panels to its left and right (each list nearest first), laid out side by side in the
// scroll's content, one page apart.
template <class T> class AbstractPanelsController : public PanelsContainer
{
    static_assert(std::is_base_of_v<BaseUiPanel, T>);

public:
    Engine::Event<> OnPanelsPositionChanged;

    void Setup(Engine::RectTransform* rootRect, Engine::RectTransform* content, float distanceBetweenPanels)
    {
        _rootRect = rootRect;
        _content = content;
        _distanceBetweenPanels = distanceBetweenPanels;
    }

    // Every panel from left to right.
    [[nodiscard]] std::vector<T*> GetAllPanels() const
    {
        std::vector<T*> all;
        for (auto it = _left.rbegin(); it != _left.rend(); ++it)
        {
            all.push_back(it->Get());
        }
        all.push_back(_center.Get());
        for (const auto& panel : _right)
        {
            all.push_back(panel.Get());
        }
        std::erase(all, nullptr);
        return all;
    }

    // The same order without the side panels that are not available; the middle one always is.
    [[nodiscard]] std::vector<BaseUiPanel*> GetAvailablePanels() override
    {
        std::vector<BaseUiPanel*> available;
        for (auto* panel : GetAllPanels())
        {
            if (panel == _center.Get() || IsPanelAvailable(*panel))
            {
                available.push_back(panel);
            }
        }
        return available;
    }

    // Sizes the content for the available panels and places them in it; with stayOnSamePosition what is on
    // screen stays where it is while the content grows, otherwise the content moves so the middle panel shows.
    void SetPanelsOnCorrectPositions(bool stayOnSamePosition)
    {
        auto* content = _content.Get();
        auto* root = _rootRect.Get();
        if (content == nullptr || root == nullptr)
        {
            return;
        }
        const auto panels = GetAvailablePanels();
        const float width = root->Width();
        const float height = root->Height();
        const Engine::Vector2 size = GetBoundsSize();
        // The panel whose place on screen a relayout in place keeps: the selected one, else the middle one.
        BaseUiPanel* anchor = _center.Get();
        for (auto* panel : panels)
        {
            if (panel->IsSelected())
            {
                anchor = panel;
            }
        }
        const float anchorOnScreen =
            anchor != nullptr ? content->AnchoredPosition().x + anchor->RectTransform().AnchoredPosition().x : 0.0f;
        content->SetSizeWithCurrentAnchors(0, size.x);
        content->SetSizeWithCurrentAnchors(1, size.y);
        const float newLeft = content->GetRect().x;

        float x = newLeft + width / 2.0f;
        for (auto* panel : panels)
        {
            auto& rect = panel->RectTransform();
            rect.SetAnchoredPosition({x, 0.0f});
            rect.SetSizeWithCurrentAnchors(0, width);
            rect.SetSizeWithCurrentAnchors(1, height);
            x += width + _distanceBetweenPanels;
        }

        Engine::Vector2 position = content->AnchoredPosition();
        if (stayOnSamePosition && anchor != nullptr)
        {
            // Shifting by the moved left edge alone keeps the view only when panels join on the right; keeping
            // the anchor panel's screen place holds for panels joining on either side.
            position.x = anchorOnScreen - anchor->RectTransform().AnchoredPosition().x;
        }
        else if (auto* center = _center.Get())
        {
            position.x += position.x - center->RectTransform().AnchoredPosition().x;
        }
        content->SetAnchoredPosition(position);

        UpdatePanelsActiveStatus();
        OnPanelsPositionChanged.Raise();
    }

    // The content's size for the available panels: one page each, with the gap between neighbours.
    [[nodiscard]] Engine::Vector2 GetBoundsSize()
    {
        auto* root = _rootRect.Get();
        if (root == nullptr)
        {
            return {};
        }
        const float count = static_cast<float>(GetAvailablePanels().size());
        return {(root->Width() + _distanceBetweenPanels) * count - _distanceBetweenPanels, root->Height()};
    }

    void SetPanels(T* center, const std::vector<T*>& left, const std::vector<T*>& right)
    {
        SetPanelsInternal(center, left, right);
    }

    // Shows the panels that take part and hides the others.
    virtual void UpdatePanelsActiveStatus() = 0;

protected:
    [[nodiscard]] virtual bool IsPanelAvailable(T& panel) const = 0;

    void SetPanelsInternal(T* center, const std::vector<T*>& left, const std::vector<T*>& right)
    {
        _center = center;
        _left.assign(left.begin(), left.end());
        _right.assign(right.begin(), right.end());
    }

    [[nodiscard]] T* Center() const { return _center.Get(); }

private:
    Engine::Ref<Engine::RectTransform> _rootRect;
    Engine::Ref<Engine::RectTransform> _content;
    Engine::Ref<T> _center;
    std::vector<Engine::Ref<T>> _left;
    std::vector<Engine::Ref<T>> _right;
    float _distanceBetweenPanels = 0.0f;
};
} // namespace Ui::Menu
