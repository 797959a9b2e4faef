#pragma once

#include <memory>

#include "engine/Async/Task.h"

namespace Engine::DI
{
class Container;
}

namespace Hollin::AudioService
{
// Builds the audio service from the "AudioService" template and binds it.
class AudioServiceInstaller
{
public:
    static constexpr const char* kTemplateKey = "AudioService";

    static Engine::Task<> InstallAsync(std::shared_ptr<Engine::DI::Container> container);
};
} // namespace Hollin::AudioService
