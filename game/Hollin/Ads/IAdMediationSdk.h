#pragma once

#include "engine/Events/Event.h"

namespace Hollin::Ads
{
// The ad-mediation SDK as the game starts it.
class IAdMediationSdk
{
public:
    virtual ~IAdMediationSdk() = default;
    // False when the build carries no SDK key: the SDK is never started and ads stay unavailable.
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    virtual void Initialize() = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual Engine::Event<>& Initialized() = 0;
};
} // namespace Hollin::Ads
