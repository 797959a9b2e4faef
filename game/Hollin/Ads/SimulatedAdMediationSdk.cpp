#include "Hollin/Ads/SimulatedAdMediationSdk.h"

#include "engine/Async/Awaiters.h"

namespace Hollin::Ads
{
SimulatedAdMediationSdk::SimulatedAdMediationSdk(std::string sdkKey, int initializationFrames)
    : _sdkKey(std::move(sdkKey)), _initializationFrames(initializationFrames)
{
}

void SimulatedAdMediationSdk::Initialize()
{
    if (_started || !IsEnabled())
    {
        return;
    }
    _started = true;
    Initialization(weak_from_this(), _initializationFrames).Forget();
}

Engine::Task<> SimulatedAdMediationSdk::Initialization(std::weak_ptr<SimulatedAdMediationSdk> sdk, int frames)
{
    for (int i = 0; i < frames; ++i)
    {
        co_await Engine::NextFrame();
    }
    if (auto self = sdk.lock())
    {
        self->_initialized = true;
        self->_initializedEvent.SafeInvoke();
    }
}
} // namespace Hollin::Ads
