#pragma once

#include "engine/Events/EventView.h"

namespace Tutorials::Tutorial
{
// An event source that may start a tutorial: it listens to something in the game between SubscribeForEvents
// and Dispose, and raises Triggered synchronously each time that something happens.
class ITutorialTrigger
{
public:
    virtual ~ITutorialTrigger() = default;

    [[nodiscard]] virtual Engine::EventView<> Triggered() = 0;
    virtual void SubscribeForEvents() = 0;
    // Stops listening; harmless on a trigger that never subscribed.
    virtual void Dispose() = 0;
};
} // namespace Tutorials::Tutorial
