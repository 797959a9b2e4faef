#pragma once

#include "engine/DI/IInstaller.h"

namespace Hollin::AssetLoading
{
// Binds the asset provider, created at once, over the bound asset loader.
class AssetProviderInstaller : public Engine::DI::IInstaller
{
public:
    void InstallBindings(Engine::DI::Container& container) override;
};
} // namespace Hollin::AssetLoading
