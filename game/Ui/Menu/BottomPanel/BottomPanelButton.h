/*
 * Keeps selection and lock as separate flags and reports clicks through an event. Setup only
 * stores references, so the views keep their state until the first UpdateView, which SetSelected
 * and SetLocked call themselves.
 */
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"
#include "engine/Ui/Button.h"

namespace Engine
{
class GameObject;
}

namespace Ui::Menu
{
// A bottom-bar button with a selected, an unselected and a locked look; a locked one ignores taps.
class BottomPanelButton : public Engine::Component
{
public:
    // Raised with the clicked button, and only while it is unlocked.
    Engine::Event<BottomPanelButton&> Clicked;

    void Setup(Engine::Button* button, Engine::GameObject* selectedView, Engine::GameObject* unselectedView,
               Engine::GameObject* closedView);

    [[nodiscard]] bool IsSelected() const { return _isSelected; }
    // Changes the flag without touching the views; call UpdateView afterwards, or use SetSelected,
    // to make it visible.
    void SetIsSelected(bool selected) { _isSelected = selected; }
    [[nodiscard]] bool IsLocked() const { return _isLocked; }
    [[nodiscard]] Engine::Button* Button() const { return _button.Get(); }

    void SetSelected(bool selected);
    void SetLocked(bool isLocked);
    void UpdateView();

protected:
    void Awake() override;

private:
    void OnClick();

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::GameObject> _selectedView;
    Engine::Ref<Engine::GameObject> _unselectedView;
    Engine::Ref<Engine::GameObject> _closedView;
    bool _isSelected = false;
    bool _isLocked = false;
};
} // namespace Ui::Menu
