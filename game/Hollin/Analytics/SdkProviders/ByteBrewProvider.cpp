/*
 * Starts the second analytics SDK and forwards custom events to it as text pairs. Init checks the
 * scene for the SDK's object, starts the SDK and hands over to a per-frame wait, which ends by
 * logging game_start through LogEvent. LogEvent filters by event type and makes sure the current
 * install age is among the parameters.
 */
#include "Hollin/Analytics/SdkProviders/ByteBrewProvider.h"

#include <stdexcept>
#include <string>

#include "Hollin/Analytics/Base/BaseData/DictionaryConverter.h"
#include "Hollin/Analytics/Base/EventData/CustomEventData.h"
#include "Hollin/Analytics/Base/ProviderBase/AnalyticsService.h"
#include "Hollin/Analytics/SdkProviders/ByteBrewObject.h"
#include "engine/Async/Awaiters.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Log/Log.h"

namespace Hollin::Analytics
{
ByteBrewProvider::ByteBrewProvider(std::shared_ptr<AnalyticsStats> stats, std::shared_ptr<IByteBrewSdk> sdk)
    : _stats(std::move(stats)), _sdk(std::move(sdk))
{
}

Engine::Task<> ByteBrewProvider::Init(AnalyticsService& service, bool /*isDebug*/)
{
    if (_initStarted)
    {
        return Engine::CompletedTask();
    }
    // Set before the object check, so after a failed first call later calls complete without
    // trying again.
    _initStarted = true;
    if (service.GetGameObject().GetComponentInChildren<ByteBrewObject>() == nullptr)
    {
        return Engine::Task<>::FromException(std::make_exception_ptr(
            std::runtime_error("ByteBrew object wasn't found as child of " + service.GetGameObject().Name())));
    }
    _sdk->InitializeByteBrew();
    // The static coroutine owns the SDK pointer but only watches the provider, which may be
    // destroyed during the wait.
    return WaitForSdk(_sdk, weak_from_this());
}

Engine::Task<> ByteBrewProvider::WaitForSdk(std::shared_ptr<IByteBrewSdk> sdk, std::weak_ptr<ByteBrewProvider> self)
{
    auto stopped = []
    {
        auto* runtime = Engine::Runtime::Current();
        return runtime == nullptr || runtime->IsQuitting();
    };
    while (!sdk->IsByteBrewInitialized() && !stopped())
    {
        co_await Engine::NextFrame();
    }
    Engine::Log::Info("ByteBrew Initialized");
    if (auto provider = self.lock())
    {
        auto data = std::make_shared<AnalyticsData>(AnalyticsData::object());
        (*data)["session_number"] = std::to_string(provider->_stats->SessionsCount());
        provider->LogEvent(std::make_shared<CustomEventData>("game_start", data));
    }
}

void ByteBrewProvider::LogEvent(const EventDataPtr& eventData)
{
    // Tests the runtime type, so classes derived from CustomEventData pass too.
    if (dynamic_cast<const CustomEventData*>(eventData.get()) == nullptr)
    {
        return;
    }
    auto parameters = DictionaryConverter::ToStringString(eventData->AdditionalData().get());
    const std::string days = std::to_string(_stats->DaysSinceReg());
    bool replaced = false;
    // The parameters are a sequence of pairs, so a plain append could leave the key twice. An
    // existing entry is overwritten in place: "1" becomes "3" when the install age is 3.
    for (auto& [key, value] : *parameters)
    {
        if (key == "days_since_reg")
        {
            value = days;
            replaced = true;
        }
    }
    if (!replaced)
    {
        parameters->emplace_back("days_since_reg", days);
    }
    _sdk->NewCustomEvent(eventData->EventName(), *parameters);
}
} // namespace Hollin::Analytics
