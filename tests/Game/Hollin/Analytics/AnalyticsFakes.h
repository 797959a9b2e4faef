/*
 * Test doubles for the analytics tests: application events, a provider, two currencies and the
 * wallet that holds them. A test raises an event through a fake, and code subscribed to the
 * matching EventView reacts as it would in the running game. RecordingProvider works the other way
 * round: the code under test calls it, while the test sets its flags beforehand and reads its
 * records afterwards.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Hollin/Analytics/Base/ProviderBase/IAnalyticsProvider.h"
#include "Hollin/Services/IApplicationEventsListener.h"
#include "Progress/IGameCurrency.h"
#include "Progress/IWallet.h"
#include "engine/Async/TaskCompletionSource.h"

namespace AnalyticsTesting
{
class FakeApplicationEvents : public Hollin::Services::IApplicationEventsListener
{
public:
    [[nodiscard]] Engine::EventView<> Quited() override { return _quited; }
    [[nodiscard]] Engine::EventView<bool> Paused() override { return _paused; }
    [[nodiscard]] Engine::EventView<> NewSessionStarted() override { return _newSession; }
    [[nodiscard]] Engine::EventView<> FocusLost() override { return _focusLost; }
    void RaisePaused(bool paused) { _paused.Raise(paused); }
    void RaiseNewSessionStarted() { _newSession.Raise(); }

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
    [[nodiscard]] EventHookView BeforeSendingEvent() override { return _hook; }
    Engine::Task<> Init(Hollin::Analytics::AnalyticsService& /*service*/, bool /*isDebug*/) override
    {
        // Counted ahead of the failure check, so a start that fails is counted too. FailStart wins
        // over HoldStart, and the failure travels in the task instead of being thrown from Init.
        ++Starts;
        if (FailStart)
        {
            return Engine::Task<>::FromException(std::make_exception_ptr(std::runtime_error("start failed")));
        }
        return HoldStart ? Start.GetTask() : Engine::CompletedTask();
    }
    void LogEvent(const Hollin::Analytics::EventDataPtr& eventData) override
    {
        // Throws before the name is stored, so a failed send leaves Received as it was.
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
    // Keeps Init's task open until the test calls SetResult on it. HoldStart has to be set before
    // Init runs, since that is when the task is chosen.
    Engine::TaskCompletionSource<void> Start;

private:
    EventHook _hook;
};
// A saved currency whose Changed the test raises.
class FakeCurrency : public Progress::IGameCurrency
{
public:
    explicit FakeCurrency(std::string id) : _id(std::move(id)) {}
    [[nodiscard]] Engine::EventView<int> Changed() override { return _changed; }
    [[nodiscard]] const std::string& Id() const override { return _id; }
    // Fixed at 0: NotifyChanged passes its delta to the subscribers and adds nothing up.
    [[nodiscard]] int Amount() const override { return 0; }
    [[nodiscard]] int Capacity() const override { return 0; }
    void NotifyChanged(int delta) override { _changed.Raise(delta); }

private:
    std::string _id;
    Engine::Event<int> _changed;
};

// A wallet of "soft" and "hard".
class FakeWallet : public Progress::IWallet
{
public:
    [[nodiscard]] const std::vector<Progress::GameCurrencyPtr>& GetAll() const override { return _all; }
    [[nodiscard]] Progress::GameCurrencyPtr GetCurrency(std::string_view id) const override
    {
        // An id other than "soft" gives the hard currency, unknown ids included.
        return id == "soft" ? Progress::GameCurrencyPtr(Soft) : Progress::GameCurrencyPtr(Hard);
    }
    void UpdateCurrency(std::string_view id, int delta) override { GetCurrency(id)->NotifyChanged(delta); }

    std::shared_ptr<FakeCurrency> Soft = std::make_shared<FakeCurrency>("soft");
    std::shared_ptr<FakeCurrency> Hard = std::make_shared<FakeCurrency>("hard");

private:
    // Has to stay below Soft and Hard: members are initialised in order of declaration, and this
    // list copies both pointers.
    std::vector<Progress::GameCurrencyPtr> _all{Soft, Hard};
};
} // namespace AnalyticsTesting
