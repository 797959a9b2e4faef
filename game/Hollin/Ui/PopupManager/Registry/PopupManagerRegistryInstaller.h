#pragma once

#include "engine/DI/IInstaller.h"

namespace Hollin::Ui
{
// Binds the run's one popup manager registry, made at once.
class PopupManagerRegistryInstaller : public Engine::DI::IInstaller
{
public:
    void InstallBindings(Engine::DI::Container& container) override;
};
} // namespace Hollin::Ui
