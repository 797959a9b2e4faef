#pragma once

#include <memory>

#include "engine/Async/Task.h"
#include "engine/Core/Component.h"

namespace Engine
{
class Runtime;
}
namespace Engine::DI
{
class Container;
}
namespace Hollin::StateMachine
{
class IStateMachine;
}

namespace Boot
{
// Placed in the first scene of the build: applies the settings and runs the boot states, once per process.
class GameBoot : public Engine::Component
{
public:
    // The project-wide container, made on first access.
    [[nodiscard]] static Engine::DI::Container& Container();
    // Lets the next GameBoot act again (a restart of the run, tests).
    static void ResetInitialized()
    {
        _initialized = false;
        _failed = false;
    }
    // Whether the boot stopped the game (the process then exits with a failure).
    [[nodiscard]] static bool HasFailed() { return _failed; }

    virtual Engine::Task<> RunBootStates(std::shared_ptr<Hollin::StateMachine::IStateMachine> stateMachine);

protected:
    void Awake() override;

private:
    // Resolved with the state machine: the boot quits through it when it fails.
    Engine::Runtime* _runtime = nullptr;
    static inline bool _initialized = false;
    static inline bool _failed = false;
};
} // namespace Boot
