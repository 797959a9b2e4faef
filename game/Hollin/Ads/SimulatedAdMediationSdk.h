#pragma once

#include <memory>
#include <string>

#include "Hollin/Ads/IAdMediationSdk.h"
#include "engine/Async/Task.h"

namespace Hollin::Ads
{
// A local stand-in of the ad-mediation SDK: it reports initialised a few frames after it is started. Nothing
// leaves the machine.
class SimulatedAdMediationSdk : public IAdMediationSdk, public std::enable_shared_from_this<SimulatedAdMediationSdk>
{
public:
    explicit SimulatedAdMediationSdk(std::string sdkKey, int initializationFrames = 2);

    [[nodiscard]] bool IsEnabled() const override { return !_sdkKey.empty(); }
    void Initialize() override;
    [[nodiscard]] bool IsInitialized() const override { return _initialized; }
    [[nodiscard]] Engine::Event<>& Initialized() override { return _initializedEvent; }

private:
    static Engine::Task<> Initialization(std::weak_ptr<SimulatedAdMediationSdk> sdk, int frames);

    std::string _sdkKey;
    int _initializationFrames;
    bool _started = false;
    bool _initialized = false;
    Engine::Event<> _initializedEvent;
};
} // namespace Hollin::Ads
