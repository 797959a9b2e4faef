/*
 * Spreads each event over a list of providers and bridges the time before the channel is started.
 * LogEvent() runs the hook, then either caches the event or passes it on, depending on whether
 * Init() has been called. Init() starts all providers, and Start() waits for them, empties the
 * cache through LogEvent() and only then reports a failed start.
 */
#include "Hollin/Analytics/Base/ProviderBase/CompositeAnalyticsProvider.h"

#include <exception>
#include <string>

#include "Hollin/Analytics/Base/ProviderBase/AnalyticsService.h"
#include "engine/Async/WhenAll.h"
#include "engine/DI/TypeNames.h"
#include "engine/Log/Log.h"

namespace Hollin::Analytics
{
CompositeAnalyticsProvider::CompositeAnalyticsProvider(std::vector<std::shared_ptr<IAnalyticsProvider>> providers)
    : _providers(std::move(providers))
{
}

Engine::Task<> CompositeAnalyticsProvider::Init(AnalyticsService& service, bool isDebug)
{
    _service = &service;
    _isDebug = isDebug;
    // Set before any provider starts, so an event logged during the start goes straight on and can
    // arrive ahead of the cached ones.
    _initialized = true;
    std::vector<Engine::Task<>> starts;
    starts.reserve(_providers.size());
    for (const auto& provider : _providers)
    {
        starts.push_back(provider->Init(service, isDebug));
    }
    // lock() gives null when no shared_ptr owns this object, where shared_from_this() would throw;
    // the caller must then keep the object alive until the task ends.
    return Start(weak_from_this().lock(), this, std::move(starts));
}

Engine::Task<> CompositeAnalyticsProvider::Start(std::shared_ptr<CompositeAnalyticsProvider> keepAlive,
                                                 CompositeAnalyticsProvider* self, std::vector<Engine::Task<>> starts)
{
    (void)keepAlive;
    std::exception_ptr failure;
    try
    {
        auto all = Engine::WhenAll(std::move(starts));
        co_await all;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // The events kept so far are sent even when a provider failed to start: the channel already passes every new
    // event on, and dropping the earlier ones would lose them for good.
    auto cached = std::move(self->_cache);
    // Null once an earlier start has taken the cache, so a repeated start replays nothing.
    if (cached)
    {
        for (const auto& eventData : *cached)
        {
            self->LogEvent(eventData);
        }
    }
    if (failure)
    {
        std::rethrow_exception(failure);
    }
}

void CompositeAnalyticsProvider::LogEvent(const EventDataPtr& eventData)
{
    if (_beforeSendingEvent.HasSubscribers())
    {
        _beforeSendingEvent.Raise(eventData);
    }
    if (_initialized)
    {
        SendToProviders(eventData);
    }
    else
    {
        // The cache still exists here: only Start() moves it out, and by then _initialized is
        // true.
        _cache->push_back(eventData);
    }
}

void CompositeAnalyticsProvider::SendToProviders(const EventDataPtr& eventData)
{
    // By index: a provider may be added while the list is walked.
    for (size_t i = 0; i < _providers.size(); ++i)
    {
        // Copying the pointer keeps the provider alive and reachable even if the vector
        // reallocates during the call.
        const auto provider = _providers[i];
        try
        {
            provider->LogEvent(eventData);
        }
        catch (const std::exception& exception)
        {
            Engine::Log::ErrorF(kFailedToSendEvent,
                                Engine::DI::TypeNames::Unqualified(Engine::DI::RuntimeTypeName(*provider)),
                                exception.what());
        }
        catch (...)
        {
            Engine::Log::ErrorF(kFailedToSendEvent,
                                Engine::DI::TypeNames::Unqualified(Engine::DI::RuntimeTypeName(*provider)),
                                "unknown exception");
        }
    }
}
} // namespace Hollin::Analytics
