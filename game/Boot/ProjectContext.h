#pragma once

namespace Engine::DI
{
class Container;
}

namespace Boot
{
// The project-wide context: an object of the persistent scene carrying the project installers, which run in a
// fixed order when the project container is first used.
class ProjectContext
{
public:
    // Makes the project container run Install when it is made.
    static void Register();
    // The engine services, then the state machine, scene loading, application events and the object spawner.
    static void Install(Engine::DI::Container& container);
};
} // namespace Boot
