#pragma once

#include <memory>

namespace Hollin::StateMachine
{
class IStateFactory;

// Lets a scene container take over the creation of states until the override is reset.
class IStateFactoryOverride
{
public:
    virtual ~IStateFactoryOverride() = default;
    virtual void OverrideStateFactory(std::shared_ptr<IStateFactory> factory) = 0;
    virtual void ResetOverrides() = 0;
};
} // namespace Hollin::StateMachine
