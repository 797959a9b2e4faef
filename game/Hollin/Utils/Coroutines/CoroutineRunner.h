#pragma once

#include <functional>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Routines/Routine.h"
#include "engine/Routines/RoutineHandle.h"

namespace Hollin::Utils
{
// A global host for routines of code that has no component of its own. The first runner created registers
// itself; the registration is a weak handle, so a destroyed runner reads as absent and a new one may register.
class CoroutineRunner : public Engine::Component
{
public:
    // Starts the routine on the registered runner. With none (or an inactive one) nothing runs: the failure is
    // logged as an exception and the handle is empty.
    static Engine::RoutineHandle RunCoroutine(Engine::Routine routine);
    static Engine::RoutineHandle RunCoroutine(const std::function<Engine::Routine()>& factory);
    // Stops that routine on the registered runner; an empty handle does nothing.
    static void EndCoroutine(const Engine::RoutineHandle& handle);

    [[nodiscard]] static CoroutineRunner* Instance() { return _instance.Get(); }

protected:
    void Awake() override;

private:
    static Engine::Ref<CoroutineRunner> _instance;
};
} // namespace Hollin::Utils
