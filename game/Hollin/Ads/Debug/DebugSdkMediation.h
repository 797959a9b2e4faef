#pragma once

#include "engine/Core/Component.h"

namespace Hollin::Ads
{
// The debug button of the SDK's mediation tools: the SDK stand-in has none, so its click does nothing.
class DebugSdkMediation final : public Engine::Component
{
protected:
    void Awake() override;
};
} // namespace Hollin::Ads
