#pragma once

namespace Engine::DI
{
class Container;
}

namespace Boot
{
// Writes the start-up path to the log (states entered, loading progress, loading screens), so that a headless
// run shows what the window would.
class BootLog
{
public:
    static void Attach(Engine::DI::Container& container);
};
} // namespace Boot
