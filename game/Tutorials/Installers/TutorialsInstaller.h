#pragma once

#include "engine/DI/IInstaller.h"

namespace Tutorials::Installers
{
// Binds the overlay loader, the state waits, the level override and the tutorial service. The service and the
// factories live in a scope of their own under the project container, in which the tutorials, their triggers
// and their conditions are made.
class TutorialsInstaller : public Engine::DI::IInstaller
{
public:
    void InstallBindings(Engine::DI::Container& container) override;
};
} // namespace Tutorials::Installers
