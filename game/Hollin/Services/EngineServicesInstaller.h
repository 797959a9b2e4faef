#pragma once

#include "engine/DI/IInstaller.h"

namespace Engine
{
class Runtime;
}

namespace Hollin::Services
{
// Binds the engine's own services (the runtime, its scene manager, the asset catalog and the save writer), so the
// game receives them as dependencies instead of reaching for the engine's statics. The engine owns them; the
// bindings only point at them.
class EngineServicesInstaller final : public Engine::DI::IInstaller
{
public:
    explicit EngineServicesInstaller(Engine::Runtime& runtime) : _runtime(runtime) {}

    void InstallBindings(Engine::DI::Container& container) override;

private:
    Engine::Runtime& _runtime;
};
} // namespace Hollin::Services
