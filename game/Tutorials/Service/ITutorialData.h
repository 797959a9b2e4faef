#pragma once

#include <string>

#include "engine/DI/Container.h"

namespace Tutorials::Service
{
// One record of the tutorial registry.
class ITutorialData
{
public:
    virtual ~ITutorialData() = default;
    [[nodiscard]] virtual const std::string& Id() const = 0;
    // Makes the tutorial object (an ITutorial) through a container; empty while the tutorial's class is not in
    // the game.
    [[nodiscard]] virtual const Engine::DI::Creator& Type() const = 0;
    [[nodiscard]] virtual int Number() const = 0;
};
} // namespace Tutorials::Service
