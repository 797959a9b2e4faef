#pragma once

#include <cstddef>
#include <functional>

#include "engine/Events/Event.h"

namespace Engine
{
// The subscriber side of an Event: what an accessor hands out, so that only the event's owner can raise it.
// Like a string view it refers to the event and must not outlive it.
template <class... Args> class EventView
{
public:
    // Implicit, so that an accessor returns its event as it is.
    EventView(Event<Args...>& event) : _event(&event) {}

    EventToken Add(std::function<void(Args...)> callback) const { return _event->Add(std::move(callback)); }
    template <class T> void Add(T* object, void (T::*method)(Args...)) const { _event->Add(object, method); }
    [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> callback) const
    {
        return _event->Subscribe(std::move(callback));
    }
    [[nodiscard]] Subscription Subscribe(const Object* owner, std::function<void(Args...)> callback) const
    {
        return _event->Subscribe(owner, std::move(callback));
    }

    template <class T> void Remove(T* object, void (T::*method)(Args...)) const { _event->Remove(object, method); }
    void Remove(EventToken token) const { _event->Remove(token); }

    [[nodiscard]] bool HasSubscribers() const { return _event->HasSubscribers(); }
    [[nodiscard]] size_t Count() const { return _event->Count(); }

private:
    Event<Args...>* _event;
};
} // namespace Engine
