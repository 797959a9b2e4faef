#pragma once

#include "engine/DI/MonoInstaller.h"

namespace Hollin::Services
{
// A context's spawner: binds a new one, or (with the flag on) redirects the spawner its container reaches.
class ObjectSpawnerMonoInstaller : public Engine::DI::MonoInstaller
{
public:
    void SetOverrideOtherSpawner(bool overrideOtherSpawner) { _overrideOtherSpawner = overrideOtherSpawner; }
    void InstallBindings(Engine::DI::Container& container) override;

private:
    bool _overrideOtherSpawner = false;
};
} // namespace Hollin::Services
