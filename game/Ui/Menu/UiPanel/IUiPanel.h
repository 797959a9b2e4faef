#pragma once

namespace Engine
{
class RectTransform;
}

namespace Ui::Menu
{
// A page of a swipe scroll: exactly one of them is selected at a time.
class IUiPanel
{
public:
    virtual ~IUiPanel() = default;

    [[nodiscard]] virtual Engine::RectTransform& RectTransform() = 0;
    [[nodiscard]] virtual bool IsSelected() const = 0;
    virtual void Select() = 0;
    virtual void Unselect() = 0;
};
} // namespace Ui::Menu
