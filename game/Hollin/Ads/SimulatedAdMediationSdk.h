#pragma once

#include <array>
#include <memory>
#include <string>

#include "Hollin/Ads/IAdMediationSdk.h"
#include "Hollin/Ads/SimulatedAdOutcome.h"
#include "engine/Async/Task.h"

namespace Hollin::Ads
{
// A local stand-in of the ad-mediation SDK. It reports initialised a few frames after it is started; a load
// completes (or fails, when told to) on the next frame; a shown ad is displayed on the next frame, stays "on
// screen" for a few real-time seconds while the game goes on underneath, and then ends as its outcome says. Nothing
// is drawn and nothing leaves the machine. Its callbacks come on the main thread, never inside the call that asked.
class SimulatedAdMediationSdk : public IAdMediationSdk, public std::enable_shared_from_this<SimulatedAdMediationSdk>
{
public:
    static constexpr double kDefaultShowSeconds = 2.0;
    static constexpr const char* kNetworkName = "Simulated";

    explicit SimulatedAdMediationSdk(int initializationFrames = 2);

    void SetSdkKey(const std::string& sdkKey) override { _sdkKey = sdkKey; }
    void Initialize() override;
    [[nodiscard]] bool IsInitialized() const override { return _initialized; }
    [[nodiscard]] Engine::EventView<> Initialized() override { return _initializedEvent; }

    void LoadAd(AdFormat format, const std::string& adUnitId) override;
    [[nodiscard]] bool IsAdReady(AdFormat format, const std::string& adUnitId) const override;
    void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) override;
    [[nodiscard]] AdFormatCallbacks& Callbacks(AdFormat format) override { return State(format).Callbacks; }

    // Every later show ends this way (default: watched to the end).
    void SetShowOutcome(SimulatedAdOutcome outcome) { _outcome = outcome; }
    // Every later load fails while set.
    void SetLoadsFail(bool fail) { _loadsFail = fail; }
    void SetShowSeconds(double seconds) { _showSeconds = seconds; }
    // The revenue reported for each shown ad.
    void SetRevenue(double revenue) { _revenue = revenue; }

    [[nodiscard]] int LoadRequests(AdFormat format) const { return State(format).LoadRequests; }
    [[nodiscard]] bool IsShowing() const { return _showing; }

private:
    struct FormatState
    {
        AdFormatCallbacks Callbacks;
        bool Ready = false;
        bool Loading = false;
        int LoadRequests = 0;
    };

    [[nodiscard]] FormatState& State(AdFormat format) { return _formats[static_cast<size_t>(format)]; }
    [[nodiscard]] const FormatState& State(AdFormat format) const { return _formats[static_cast<size_t>(format)]; }

    static Engine::Task<> Initialization(std::weak_ptr<SimulatedAdMediationSdk> sdk, int frames);
    static Engine::Task<> Load(std::weak_ptr<SimulatedAdMediationSdk> sdk, AdFormat format, std::string adUnitId);
    static Engine::Task<> Show(std::weak_ptr<SimulatedAdMediationSdk> sdk, AdFormat format, AdInfo info, bool ready);

    std::string _sdkKey;
    int _initializationFrames;
    bool _started = false;
    bool _initialized = false;
    bool _showing = false;
    bool _loadsFail = false;
    SimulatedAdOutcome _outcome = SimulatedAdOutcome::WatchedToEnd;
    double _showSeconds = kDefaultShowSeconds;
    double _revenue = 0.01;
    Engine::Event<> _initializedEvent;
    std::array<FormatState, 2> _formats;
};
} // namespace Hollin::Ads
