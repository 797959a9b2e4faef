#pragma once

namespace Engine::DI
{
class Container;

// Adds bindings to a container (a plain installer; installer components implement it too).
class IInstaller
{
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};
} // namespace Engine::DI
