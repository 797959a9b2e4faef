#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Hollin/Analytics/Base/ProviderBase/IAnalyticsProvider.h"
#include "Hollin/Services/IApplicationEventsListener.h"
#include "engine/Async/TaskCompletionSource.h"

namespace AnalyticsTesting
{
class FakeApplicationEvents : public Hollin::Services::IApplicationEventsListener
{
public:
    [[nodiscard]] Engine::Event<>& Quited() override { return _quited; }
    [[nodiscard]] Engine::Event<bool>& Paused() override { return _paused; }
    [[nodiscard]] Engine::Event<>& NewSessionStarted() override { return _newSession; }
    [[nodiscard]] Engine::Event<>& FocusLost() override { return _focusLost; }

private:
    Engine::Event<> _quited;
    Engine::Event<bool> _paused;
    Engine::Event<> _newSession;
    Engine::Event<> _focusLost;
};

// Records the names of the events it gets; can fail its sends or its start, or hold its start open.
class RecordingProvider : public Hollin::Analytics::IAnalyticsProvider
{
public:
    [[nodiscard]] EventHook& BeforeSendingEvent() override { return _hook; }
    Engine::Task<> Init(Hollin::Analytics::AnalyticsService& /*service*/, bool /*isDebug*/) override
    {
        ++Starts;
        if (FailStart)
        {
            return Engine::Task<>::FromException(std::make_exception_ptr(std::runtime_error("start failed")));
        }
        return HoldStart ? Start.GetTask() : Engine::CompletedTask();
    }
    void LogEvent(const Hollin::Analytics::EventDataPtr& eventData) override
    {
        if (FailSend)
        {
            throw std::runtime_error("send failed");
        }
        Received.push_back(eventData->EventName());
    }

    std::vector<std::string> Received;
    bool FailSend = false;
    bool FailStart = false;
    bool HoldStart = false;
    int Starts = 0;
    Engine::TaskCompletionSource<void> Start;

private:
    EventHook _hook;
};
} // namespace AnalyticsTesting
