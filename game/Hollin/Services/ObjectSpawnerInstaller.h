#pragma once

#include "engine/DI/IInstaller.h"

namespace Hollin::Services
{
// Binds an object spawner of the installing container, created at once.
class ObjectSpawnerInstaller : public Engine::DI::IInstaller
{
public:
    void InstallBindings(Engine::DI::Container& container) override;
};
} // namespace Hollin::Services
