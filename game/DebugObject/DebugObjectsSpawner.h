#pragma once

#include "engine/DI/IInstaller.h"

namespace DebugObject
{
// Spawns the developer overlays (the frame counter) when cheats are on. This build carries no cheats, so the
// switch is off and nothing is loaded.
class DebugObjectsSpawner : public Engine::DI::IInstaller
{
public:
    static inline bool SpawnCheats = false;

    void InstallBindings(Engine::DI::Container& container) override;
};
} // namespace DebugObject
