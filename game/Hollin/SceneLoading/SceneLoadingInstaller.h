#pragma once

#include "engine/DI/MonoInstaller.h"

namespace Hollin::SceneLoading
{
// Binds the scene loader and the loading screens.
class SceneLoadingInstaller : public Engine::DI::MonoInstaller
{
public:
    void InstallBindings(Engine::DI::Container& container) override;
};
} // namespace Hollin::SceneLoading
