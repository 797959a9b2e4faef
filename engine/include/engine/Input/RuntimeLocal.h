#pragma once

#include <memory>
#include <utility>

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
        if (Cached() == nullptr || Owner() != &runtime)
        {
            auto keeper = std::make_shared<Keeper>(std::make_shared<T>());
            runtime.AddPhaseHook(Phase, [keeper] { keeper->Instance->OnPhase(); });
            Cached() = keeper->Instance.get();
            Owner() = &runtime;
        }
        return *Cached();
    }
    // The instance when one exists for the running runtime, else nullptr.
    [[nodiscard]] static T* Find() { return Cached() != nullptr && Owner() == Runtime::Current() ? Cached() : nullptr; }

private:
    // Held by the hook: when the runtime drops its hooks the instance goes, and the cached pointer with it.
    struct Keeper
    {
        explicit Keeper(std::shared_ptr<T> instance) : Instance(std::move(instance)) {}
        Keeper(const Keeper&) = delete;
        Keeper& operator=(const Keeper&) = delete;
        ~Keeper()
        {
            if (Cached() == Instance.get())
            {
                Cached() = nullptr;
            }
        }
        std::shared_ptr<T> Instance;
    };

    static T*& Cached()
    {
        static T* cached = nullptr;
        return cached;
    }
    static Runtime*& Owner()
    {
        static Runtime* owner = nullptr;
        return owner;
    }
};
} // namespace Engine
