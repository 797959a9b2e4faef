#pragma once

#include "engine/Events/Event.h"

namespace Hollin::Utils
{
// Raising events so that one failing subscriber cannot stop the others.
class DelegateExtensions
{
public:
    // Calls every subscriber in subscription order; a subscriber's exception is logged at exception level
    // (with no text of its own) and the next one still runs. Nothing is thrown.
    template <class... Params, class... Args>
    static void SafeInvoke(const Engine::Event<Params...>& event, Args&&... args)
    {
        event.SafeInvoke(std::forward<Args>(args)...);
    }
};
} // namespace Hollin::Utils
