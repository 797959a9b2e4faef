#pragma once

#include "engine/DI/IInstaller.h"

namespace Core::Input
{
// Binds the pausable input as all its interfaces, made on first request.
class UserInputInstaller : public Engine::DI::IInstaller
{
public:
    void InstallBindings(Engine::DI::Container& container) override;
};
} // namespace Core::Input
