#pragma once

#include <string>

#include "Ui/Menu/UiPanel/IUiPanel.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"
#include "engine/Ui/RectTransform.h"

namespace Ui::Menu
{
// A panel component on a rect object; raises Selected and Unselected when its selection really changes.
class BaseUiPanel : public Engine::Component, public IUiPanel
{
public:
    Engine::Event<> Selected;
    Engine::Event<> Unselected;

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    [[nodiscard]] Engine::RectTransform& RectTransform() override;
    [[nodiscard]] bool IsSelected() const override { return _isSelected; }
    void Select() override;
    void Unselect() override;

protected:
    void SetIsSelected(bool selected);

private:
    std::string _name;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    bool _isSelected = false;
};
} // namespace Ui::Menu
