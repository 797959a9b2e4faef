#pragma once

#include <memory>
#include <vector>

#include "Hollin/Analytics/Base/ProviderBase/IAnalyticsProvider.h"

namespace Hollin::Analytics
{
// A channel: runs its hook on every event, then hands it to each of its providers, each call guarded so that a
// failing provider never stops the others. Until it is started it keeps the events and replays them once started.
class CompositeAnalyticsProvider : public IAnalyticsProvider,
                                   public std::enable_shared_from_this<CompositeAnalyticsProvider>
{
public:
    explicit CompositeAnalyticsProvider(std::vector<std::shared_ptr<IAnalyticsProvider>> providers = {});

    [[nodiscard]] EventHookView BeforeSendingEvent() override { return _beforeSendingEvent; }
    // Passes events straight on from its first line, also while the providers are still starting. A provider that
    // fails to start fails the task, and the cached events are then not replayed.
    Engine::Task<> Init(AnalyticsService& service, bool isDebug) override;
    // A failing hook reaches the caller, and no provider gets the event.
    void LogEvent(const EventDataPtr& eventData) override;

    [[nodiscard]] bool IsInitialized() const { return _initialized; }
    [[nodiscard]] size_t CachedCount() const { return _cache ? _cache->size() : 0; }

    static constexpr const char* kFailedToSendEvent = "Failed To Send Event. Provider: {0}.\nException: {1}";

private:
    // The owner (when shared) stays alive until the start has finished.
    static Engine::Task<> Start(std::shared_ptr<CompositeAnalyticsProvider> keepAlive, CompositeAnalyticsProvider* self,
                                std::vector<Engine::Task<>> starts);
    void SendToProviders(const EventDataPtr& eventData);

    std::vector<std::shared_ptr<IAnalyticsProvider>> _providers;
    EventHook _beforeSendingEvent;
    AnalyticsService* _service = nullptr;
    bool _isDebug = false;
    bool _initialized = false;
    std::unique_ptr<std::vector<EventDataPtr>> _cache = std::make_unique<std::vector<EventDataPtr>>();
};
} // namespace Hollin::Analytics
