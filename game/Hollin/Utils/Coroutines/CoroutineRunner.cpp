/*
 * Routes static start and stop calls to the one registered component, looking it up afresh on each
 * call so a destroyed host is noticed.
 */
#include "Hollin/Utils/Coroutines/CoroutineRunner.h"

#include <stdexcept>

#include "engine/Log/Log.h"

namespace Hollin::Utils
{
Engine::Ref<CoroutineRunner> CoroutineRunner::_instance;

void CoroutineRunner::Awake()
{
    // A later runner is only reported: it stays alive, but the static calls keep using the first.
    if (_instance)
    {
        Engine::Log::Error("Instance already exists!");
        return;
    }
    _instance = Engine::Ref<CoroutineRunner>(this);
}

Engine::RoutineHandle CoroutineRunner::RunCoroutine(Engine::Routine routine)
{
    CoroutineRunner* runner = _instance.Get();
    if (runner == nullptr)
    {
        Engine::Log::Exception(std::logic_error("No CoroutineRunner is registered to run the routine."));
        return {};
    }
    return runner->StartRoutine(std::move(routine));
}

Engine::RoutineHandle CoroutineRunner::RunCoroutine(const std::function<Engine::Routine()>& factory)
{
    // Checked before factory() so that, with no runner, the factory and its side effects never
    // run.
    if (_instance.Get() == nullptr)
    {
        Engine::Log::Exception(std::logic_error("No CoroutineRunner is registered to run the routine."));
        return {};
    }
    return RunCoroutine(factory());
}

void CoroutineRunner::EndCoroutine(const Engine::RoutineHandle& handle)
{
    // With no live runner, stopping is silently skipped.
    if (CoroutineRunner* runner = _instance.Get())
    {
        runner->StopRoutine(handle);
    }
}
} // namespace Hollin::Utils
