#pragma once

#include <memory>
#include <string>

#include "engine/Async/Task.h"
#include "engine/DI/IInstaller.h"

namespace DebugObject
{
// The start-up step that creates the run's developer objects (the frame-rate meter) when cheats are on. The boot
// does not wait for them.
class DebugObjectsSpawner : public Engine::DI::IInstaller
{
public:
    static constexpr const char* kFpsCounterKey = "FPS Counter";

    static inline bool SpawnCheats = true;

    void InstallBindings(Engine::DI::Container& container) override;

private:
    // Loads the template of that key and instantiates it through the container; a failure reaches the log.
    static Engine::Task<> SpawnAsset(std::string key, std::shared_ptr<Engine::DI::Container> container);
};
} // namespace DebugObject
