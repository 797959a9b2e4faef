#pragma once

#include "Hollin/Analytics/Base/ProviderBase/IAnalyticsProvider.h"
#include "Hollin/Analytics/SdkProviders/AnalyticsFileSink.h"
#include "engine/DI/Ctor.h"

namespace Hollin::Analytics
{
// The publisher channel's local record: the publisher's SDK is not part of this build, so every event logged on
// that channel is written as one line of <data folder>/analytics/quarlo.jsonl (its name, its own parameters and its
// additional data after the hooks) and goes nowhere else.
class LocalQuarloProvider : public IAnalyticsProvider
{
public:
    using Inject = Engine::DI::Ctor<>;

    [[nodiscard]] EventHookView BeforeSendingEvent() override { return _beforeSendingEvent; }
    Engine::Task<> Init(AnalyticsService& service, bool isDebug) override;
    void LogEvent(const EventDataPtr& eventData) override;

    [[nodiscard]] const AnalyticsFileSink& Sink() const { return _sink; }

private:
    EventHook _beforeSendingEvent;
    AnalyticsFileSink _sink{"quarlo.jsonl"};
};
} // namespace Hollin::Analytics
