#pragma once

#include "engine/DI/IInstaller.h"

namespace Core::LevelStarter
{
// Binds the level starter for the whole run (installed into the project container at boot).
class LevelStartersInstaller : public Engine::DI::IInstaller
{
public:
    void InstallBindings(Engine::DI::Container& container) override;
};
} // namespace Core::LevelStarter
