#pragma once

#include <exception>
#include <string_view>

#include "engine/Log/Log.h"

namespace Hollin::Analytics
{
// Runs a sender's reaction to a game event so that an analytics failure is logged and never reaches the game code
// that raised the event (the level bus calls its other listeners after the senders).
class SenderGuard
{
public:
    static constexpr const char* kFailed = "Analytics sender {0} failed: {1}";

    template <class F> static void Run(std::string_view sender, F&& send)
    {
        try
        {
            send();
        }
        catch (const std::exception& exception)
        {
            Engine::Log::ErrorF(kFailed, sender, exception.what());
        }
        catch (...)
        {
            Engine::Log::ErrorF(kFailed, sender, "unknown exception");
        }
    }
};
} // namespace Hollin::Analytics
