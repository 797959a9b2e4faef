#pragma once

#include <functional>
#include <memory>

#include "engine/Core/Kind.h"

namespace Engine
{
class ObjectTemplate;
}

namespace Hollin::StateMachine
{
class IState;
}

namespace Cheats::CheatsView
{
// A view template of the panel's list with the target state of the view it makes, so that the panel can choose
// a view without building one.
struct CheatsViewTemplate
{
    std::shared_ptr<const Engine::ObjectTemplate> Template;
    std::function<bool(const Hollin::StateMachine::IState&)> IsTargetState;

    // A template whose root carries a view of class TView.
    template <class TView> [[nodiscard]] static CheatsViewTemplate Of(std::shared_ptr<const Engine::ObjectTemplate> t)
    {
        return {std::move(t), [](const Hollin::StateMachine::IState& state)
                { return Engine::IsKind<typename TView::TargetState>(state); }};
    }
};
} // namespace Cheats::CheatsView
