#pragma once

#include "engine/Events/EventView.h"

namespace Hollin::Services
{
// The application's lifecycle as the game sees it, plus a new play session after a long time away.
class IApplicationEventsListener
{
public:
    virtual ~IApplicationEventsListener() = default;
    [[nodiscard]] virtual Engine::EventView<> Quited() = 0;
    // True when going to the background, false when coming back.
    [[nodiscard]] virtual Engine::EventView<bool> Paused() = 0;
    [[nodiscard]] virtual Engine::EventView<> NewSessionStarted() = 0;
    [[nodiscard]] virtual Engine::EventView<> FocusLost() = 0;
};
} // namespace Hollin::Services
