#pragma once

#include <string>

#include "engine/Events/EventView.h"

namespace Hollin::SceneLoading
{
// A state that publishes loading progress for the loading screen.
class ILoadingProgressPublisher
{
public:
    virtual ~ILoadingProgressPublisher() = default;
    // Progress between 0 and 1.
    [[nodiscard]] virtual Engine::EventView<float> ProgressChanged() = 0;
    [[nodiscard]] virtual Engine::EventView<const std::string&> MessageChanged() = 0;
    [[nodiscard]] virtual Engine::EventView<> LoadingCompleted() = 0;
    [[nodiscard]] virtual const std::string& Title() const = 0;
};
} // namespace Hollin::SceneLoading
