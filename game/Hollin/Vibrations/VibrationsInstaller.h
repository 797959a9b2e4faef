#pragma once

#include "engine/DI/IInstaller.h"

namespace Hollin::Vibrations
{
// Binds the vibrations service over the bound settings (the in-memory ones until saved settings are bound).
class VibrationsInstaller : public Engine::DI::IInstaller
{
public:
    void InstallBindings(Engine::DI::Container& container) override;
};
} // namespace Hollin::Vibrations
