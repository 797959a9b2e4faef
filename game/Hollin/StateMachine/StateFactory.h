#pragma once

#include <memory>

#include "Hollin/StateMachine/IStateFactory.h"

namespace Hollin::StateMachine
{
// Creates every state through one container, which injects its services.
class StateFactory : public IStateFactory
{
public:
    // Held weakly: the machine outlives scene containers, and nothing may be made from one that is gone.
    explicit StateFactory(const std::shared_ptr<Engine::DI::Container>& container) : _container(container) {}

    [[nodiscard]] std::shared_ptr<IState> CreateState(const StateRequest& request) override
    {
        auto container = _container.lock();
        if (!container)
        {
            throw std::logic_error("The container of the state factory is gone; cannot create " + request.Name);
        }
        return request.Creator(*container);
    }

private:
    std::weak_ptr<Engine::DI::Container> _container;
};
} // namespace Hollin::StateMachine
