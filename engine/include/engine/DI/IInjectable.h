#pragma once

namespace Engine::DI
{
class Container;

// An object a container can inject after it was made elsewhere (scene objects, template copies). Implemented by
// Injectable<TSelf, TBase>, which calls the class's Construct(...) after its bases'.
class IInjectable
{
public:
    virtual ~IInjectable() = default;
    virtual void InjectFrom(Container& container) = 0;
};
} // namespace Engine::DI
