#pragma once

#include <memory>

#include "Hollin/Analytics/Base/BaseData/AnalyticsStats.h"
#include "Hollin/Analytics/Base/ProviderBase/IAnalyticsProvider.h"
#include "Hollin/Analytics/SdkProviders/IByteBrewSdk.h"
#include "engine/DI/Ctor.h"

namespace Hollin::Analytics
{
// The second analytics SDK's adapter: sends custom events only, their data as a text map.
class ByteBrewProvider : public IAnalyticsProvider, public std::enable_shared_from_this<ByteBrewProvider>
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<AnalyticsStats>, std::shared_ptr<IByteBrewSdk>>;

    ByteBrewProvider(std::shared_ptr<AnalyticsStats> stats, std::shared_ptr<IByteBrewSdk> sdk);

    [[nodiscard]] EventHookView BeforeSendingEvent() override { return _beforeSendingEvent; }
    // Runs once; fails when the SDK's object is not under the service's object.
    Engine::Task<> Init(AnalyticsService& service, bool isDebug) override;
    void LogEvent(const EventDataPtr& eventData) override;

private:
    static Engine::Task<> WaitForSdk(std::shared_ptr<IByteBrewSdk> sdk, std::weak_ptr<ByteBrewProvider> self);

    std::shared_ptr<AnalyticsStats> _stats;
    std::shared_ptr<IByteBrewSdk> _sdk;
    EventHook _beforeSendingEvent;
    bool _initStarted = false;
};
} // namespace Hollin::Analytics
