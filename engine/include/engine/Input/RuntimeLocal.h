#pragma once

#include <memory>

#include "engine/Core/FramePhase.h"
#include "engine/Core/Runtime.h"

namespace Engine
{
// One T per running Runtime, made on first use and dropped with the runtime: the instance lives in a phase hook
// of the runtime (which calls T::OnPhase() in `phase`), so a runtime made later at the same address never sees
// a stale one. For the platform's per-run services (input snapshot, event system).
template <class T, FramePhase Phase> class RuntimeLocal
{
public:
    // The running runtime's instance; throws when no runtime runs.
    [[nodiscard]] static T& Get()
    {
        Runtime& runtime = Runtime::Instance();
        auto current = Current().lock();
        if (!current || Owner() != &runtime)
        {
            current = std::make_shared<T>();
            std::weak_ptr<T> weak = current;
            runtime.AddPhaseHook(Phase, [current] { current->OnPhase(); });
            Current() = weak;
            Owner() = &runtime;
        }
        return *current;
    }
    // The instance when one exists for the running runtime, else nullptr.
    [[nodiscard]] static T* Find()
    {
        auto current = Current().lock();
        return current && Owner() == Runtime::Current() ? current.get() : nullptr;
    }

private:
    static std::weak_ptr<T>& Current()
    {
        static std::weak_ptr<T> current;
        return current;
    }
    static Runtime*& Owner()
    {
        static Runtime* owner = nullptr;
        return owner;
    }
};
} // namespace Engine
