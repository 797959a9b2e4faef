/*
 * Plays the part of an ad SDK with three small coroutines: one for start-up, one per accepted load
 * and one per show. The public calls change the per-format state at once and start a coroutine,
 * which later updates that state and raises the callbacks. Each coroutine holds the SDK weakly, so
 * a pending one ends quietly if the SDK is destroyed. The object must be owned by a shared_ptr, or
 * the weak pointers are empty and no callback comes.
 */
#include "Hollin/Ads/SimulatedAdMediationSdk.h"

#include "engine/Async/Awaiters.h"

namespace Hollin::Ads
{
SimulatedAdMediationSdk::SimulatedAdMediationSdk(int initializationFrames) : _initializationFrames(initializationFrames)
{
}

void SimulatedAdMediationSdk::Initialize()
{
    if (_started)
    {
        return;
    }
    _started = true;
    Initialization(weak_from_this(), _initializationFrames).Forget();
}

void SimulatedAdMediationSdk::LoadAd(AdFormat format, const std::string& adUnitId)
{
    // State is kept per format, not per ad unit id, so two ids of one format share a single ad.
    // The counter also includes requests that are ignored below.
    auto& state = State(format);
    ++state.LoadRequests;
    // As the device SDK: a unit that holds an ad or is loading one ignores further loads.
    if (!_initialized || state.Ready || state.Loading)
    {
        return;
    }
    state.Loading = true;
    Load(weak_from_this(), format, adUnitId).Forget();
}

bool SimulatedAdMediationSdk::IsAdReady(AdFormat format, const std::string& /*adUnitId*/) const
{
    return _initialized && State(format).Ready;
}

void SimulatedAdMediationSdk::ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement)
{
    auto& state = State(format);
    // Readiness is read before the flag is cleared and handed to the coroutine, which would
    // otherwise find every ad unready. An unready show isn't dropped: it ends in DisplayFailed a
    // frame later.
    const bool ready = IsAdReady(format, adUnitId);
    // The shown ad is used up; the next show needs a new load.
    state.Ready = false;
    Show(weak_from_this(), format, AdInfo{adUnitId, placement, kNetworkName, _revenue}, ready).Forget();
}

Engine::Task<> SimulatedAdMediationSdk::Initialization(std::weak_ptr<SimulatedAdMediationSdk> sdk, int frames)
{
    for (int i = 0; i < frames; ++i)
    {
        co_await Engine::NextFrame();
    }
    if (auto self = sdk.lock())
    {
        // Set before the event, so a handler that calls LoadAd straight away isn't turned down as
        // uninitialised.
        self->_initialized = true;
        self->_initializedEvent.SafeInvoke();
    }
}

Engine::Task<> SimulatedAdMediationSdk::Load(std::weak_ptr<SimulatedAdMediationSdk> sdk, AdFormat format,
                                             std::string adUnitId)
{
    co_await Engine::NextFrame();
    auto self = sdk.lock();
    if (!self)
    {
        co_return;
    }
    auto& state = self->State(format);
    // Cleared before either callback, so a LoadFailed handler can ask for another load at once.
    state.Loading = false;
    if (self->_loadsFail)
    {
        state.Callbacks.LoadFailed.SafeInvoke(adUnitId, AdErrorInfo{204, "No Fill", "", "Simulated: no fill"});
        co_return;
    }
    state.Ready = true;
    state.Callbacks.Loaded.SafeInvoke(adUnitId, AdInfo{adUnitId, "", kNetworkName, 0.0});
}

Engine::Task<> SimulatedAdMediationSdk::Show(std::weak_ptr<SimulatedAdMediationSdk> sdk, AdFormat format, AdInfo info,
                                             bool ready)
{
    co_await Engine::NextFrame();
    auto self = sdk.lock();
    if (!self)
    {
        co_return;
    }
    auto& callbacks = self->State(format).Callbacks;
    if (!ready || self->_outcome == SimulatedAdOutcome::DisplayFailed)
    {
        const char* reason = ready ? "Simulated display failure" : "Ad not ready";
        callbacks.DisplayFailed.SafeInvoke(info.AdUnitIdentifier, AdErrorInfo{-1, reason, reason, ""}, info);
        co_return;
    }
    self->_showing = true;
    callbacks.Displayed.SafeInvoke(info.AdUnitIdentifier, info);
    const double seconds = self->_showSeconds;
    // The strong reference is dropped for the length of the ad, so the wait doesn't keep the SDK
    // alive. The callbacks reference points into the SDK and may be used again only after the
    // second lock succeeds.
    self.reset();
    co_await Engine::DelaySeconds(seconds, Engine::DelayType::Realtime);
    self = sdk.lock();
    if (!self)
    {
        co_return;
    }
    self->_showing = false;
    // Read at the end, so a test can decide while the ad is on screen.
    if (self->_outcome == SimulatedAdOutcome::WatchedToEnd && format == AdFormat::Rewarded)
    {
        callbacks.ReceivedReward.SafeInvoke(info.AdUnitIdentifier, AdReward{"reward", 1}, info);
    }
    callbacks.Hidden.SafeInvoke(info.AdUnitIdentifier, info);
}
} // namespace Hollin::Ads
