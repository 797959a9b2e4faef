#pragma once

namespace Engine::DI
{
class Container;
}

namespace Core::GamePauser
{
// Binds the level's pauser; the gameplay input must be bound in the same container or above.
class GamePauserInstaller
{
public:
    static void Install(Engine::DI::Container& container);
};
} // namespace Core::GamePauser
