#pragma once

#include "engine/DI/IInstaller.h"

namespace Core::Input
{
// Binds the gameplay's pausable input as its interfaces, one instance made on first request.
class UserInputInstaller : public Engine::DI::IInstaller
{
public:
    void InstallBindings(Engine::DI::Container& container) override;
};
} // namespace Core::Input
