#pragma once

#include <memory>
#include <utility>

#include "engine/Events/EventToken.h"

namespace Engine
{
// Owns one handler of an event and removes it when destroyed or reset. It holds the event's shared state weakly, so
// either side may die first: a subscription that outlives its event does nothing.
class [[nodiscard]] Subscription
{
public:
    // The event side a subscription removes its handler from.
    class Source
    {
    public:
        virtual ~Source() = default;
        virtual void Unsubscribe(EventToken token) = 0;
    };

    Subscription() = default;
    Subscription(std::weak_ptr<Source> source, EventToken token) : _source(std::move(source)), _token(token) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : _source(std::move(other._source)), _token(std::exchange(other._token, EventToken{}))
    {
    }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            _source = std::move(other._source);
            _token = std::exchange(other._token, EventToken{});
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    // Removes the handler now (if the event still lives) and leaves this subscription empty.
    void Reset()
    {
        auto source = _source.lock();
        _source.reset();
        auto token = std::exchange(_token, EventToken{});
        if (source && token.IsValid())
        {
            source->Unsubscribe(token);
        }
    }

    // Leaves the handler subscribed for the event's lifetime; the token still removes it by hand.
    EventToken Release()
    {
        _source.reset();
        return std::exchange(_token, EventToken{});
    }

    // True while this subscription holds a handler of an event that still lives.
    [[nodiscard]] bool IsActive() const { return _token.IsValid() && !_source.expired(); }

private:
    std::weak_ptr<Source> _source;
    EventToken _token;
};
} // namespace Engine
