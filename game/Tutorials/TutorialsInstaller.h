#pragma once

#include "engine/DI/IInstaller.h"

namespace Tutorials
{
// Binds the tutorial service, created at once.
class TutorialsInstaller : public Engine::DI::IInstaller
{
public:
    void InstallBindings(Engine::DI::Container& container) override;
};
} // namespace Tutorials
