#pragma once

#include "engine/DI/IInstaller.h"

namespace Hollin::Economy
{
// Builds the products service over every product manager, unpacker and merger bound so far (the saved progress
// and the ad managers come first), and binds the economy service over it. Runs after the progress install.
class EconomyInstaller final : public Engine::DI::IInstaller
{
public:
    void InstallBindings(Engine::DI::Container& container) override;
};
} // namespace Hollin::Economy
