#pragma once

#include <typeindex>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"

namespace Hollin::StateMachine
{
class IState;
}

namespace Cheats::CheatsView
{
// One view of the cheats panel: the buttons shown while a root state of one class (or a class derived from it)
// is current. Its cheat popups open under PopupsRoot.
class SerializedCheatsView : public Engine::Component
{
public:
    [[nodiscard]] Engine::Transform* PopupsRoot() const { return _popupsRoot.Get(); }

    // The class of root state the view is meant for.
    [[nodiscard]] virtual std::type_index GetTargetStateType() const = 0;
    // Whether the state is of the target class or of a class derived from it.
    [[nodiscard]] virtual bool IsTargetState(const Hollin::StateMachine::IState& state) const = 0;

    void Init(Engine::Transform& popupsRoot)
    {
        _popupsRoot = &popupsRoot;
        InitInternal();
    }

protected:
    // Finishes the view once PopupsRoot is set.
    virtual void InitInternal() = 0;

private:
    Engine::Ref<Engine::Transform> _popupsRoot;
};
} // namespace Cheats::CheatsView
