#pragma once

#include <vector>

#include "Cheats/CheatsView/CheatsViewTemplate.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/DI/Injectable.h"

namespace Engine
{
class Runtime;
}

namespace Hollin::StateMachine
{
class IStateMachine;
}

namespace Cheats::CheatsPopup
{
// The cheats panel's popup: each time it is enabled it shows the first view of its list meant for the current
// root state, served by the container of the screen in front (the menu's, else the active scene's); disabling it
// clears the view and every cheat popup opened from it.
class CheatsMainPopup : public Engine::DI::Injectable<CheatsMainPopup>
{
public:
    void Construct(Hollin::StateMachine::IStateMachine& stateMachine, Engine::Runtime& runtime)
    {
        _stateMachine = &stateMachine;
        _runtime = &runtime;
    }

    void SetViews(std::vector<CheatsView::CheatsViewTemplate> views) { _cheatsViews = std::move(views); }
    void SetRoots(Engine::Transform& viewRoot, Engine::Transform& popupsRoot)
    {
        _viewRoot = &viewRoot;
        _popupsRoot = &popupsRoot;
    }

    // Opens the panel when it is closed and closes it when it is open.
    void Toggle();

protected:
    // Builds the view; a view that cannot be built (no scene context, say) is logged and nothing is shown.
    void OnEnable() override;
    void OnDisable() override;

private:
    // Throws when the view's scene has no installed context or the template has no view.
    void ShowView();

    std::vector<CheatsView::CheatsViewTemplate> _cheatsViews;
    Engine::Ref<Engine::Transform> _viewRoot;
    Engine::Ref<Engine::Transform> _popupsRoot;
    Hollin::StateMachine::IStateMachine* _stateMachine = nullptr;
    Engine::Runtime* _runtime = nullptr;
};
} // namespace Cheats::CheatsPopup
