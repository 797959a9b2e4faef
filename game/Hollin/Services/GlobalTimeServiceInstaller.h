#pragma once

#include "engine/DI/IInstaller.h"

namespace Hollin::Services
{
// Binds the game's clock over the local time, created on first request.
class GlobalTimeServiceInstaller : public Engine::DI::IInstaller
{
public:
    void InstallBindings(Engine::DI::Container& container) override;
};
} // namespace Hollin::Services
