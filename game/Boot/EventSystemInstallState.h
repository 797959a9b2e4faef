#pragma once

#include "engine/DI/Container.h"
#include <memory>

#include "Hollin/StateMachine/IEnterableState.h"

namespace Boot
{
// Instantiates the event system from the built-in "EventSystem" template, injected by the given container.
class EventSystemInstallState : public Hollin::StateMachine::IEnterableState<std::shared_ptr<Engine::DI::Container>>
{
public:
    static constexpr const char* kTemplatePath = "EventSystem";

    Engine::Task<> EnterAsync(std::shared_ptr<Engine::DI::Container> container) override;
};
} // namespace Boot
