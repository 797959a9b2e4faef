#pragma once

#include <vector>

#include "Cheats/CheatsView/CheatsViewTemplate.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/DI/Injectable.h"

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
    void Construct(Hollin::StateMachine::IStateMachine& stateMachine) { _stateMachine = &stateMachine; }

    void SetViews(std::vector<CheatsView::CheatsViewTemplate> views) { _cheatsViews = std::move(views); }
    void SetRoots(Engine::Transform& viewRoot, Engine::Transform& popupsRoot)
    {
        _viewRoot = &viewRoot;
        _popupsRoot = &popupsRoot;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<CheatsView::CheatsViewTemplate> _cheatsViews;
    Engine::Ref<Engine::Transform> _viewRoot;
    Engine::Ref<Engine::Transform> _popupsRoot;
    Hollin::StateMachine::IStateMachine* _stateMachine = nullptr;
};
} // namespace Cheats::CheatsPopup
