#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Core/Object.h"
#include "engine/Log/Log.h"

namespace Engine
{
// Names one subscription of a callable, for removing it later.
struct EventToken
{
    uint64_t Id = 0;
    [[nodiscard]] bool IsValid() const { return Id != 0; }
    friend bool operator==(EventToken a, EventToken b) = default;
};

// A multicast callback. A raise walks a snapshot taken at the raise (handlers added or removed during it take
// effect from the next raise); the same handler added twice is called twice; removing takes the last matching
// entry. A throwing handler stops a plain raise and propagates; SafeInvoke logs it and goes on.
template <class... Args> class Event
{
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a callable; the token removes it.
    EventToken Add(std::function<void(Args...)> callback)
    {
        auto handler = std::make_shared<Handler>();
        handler->Id = ++_nextId;
        handler->Callback = std::move(callback);
        _handlers.push_back(std::move(handler));
        return EventToken{_handlers.back()->Id};
    }

    // Adds (object, member function). The pair is the handler's identity for Remove; a handler whose object (an
    // engine Object) has been destroyed is skipped.
    template <class T> void Add(T* object, void (T::*method)(Args...))
    {
        auto handler = std::make_shared<Handler>();
        handler->Id = ++_nextId;
        handler->Callback = [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
        handler->Target = object;
        handler->Method = MethodKey(method);
        handler->HasMethod = true;
        if constexpr (std::is_base_of_v<Object, T>)
        {
            auto owner = static_cast<const Object*>(object)->weak_from_this();
            if (!owner.expired())
            {
                handler->Owner = std::move(owner);
                handler->TracksOwner = true;
            }
        }
        _handlers.push_back(std::move(handler));
    }

    template <class T> void Remove(T* object, void (T::*method)(Args...))
    {
        auto key = MethodKey(method);
        for (auto it = _handlers.rbegin(); it != _handlers.rend(); ++it)
        {
            if ((*it)->HasMethod && (*it)->Target == object && (*it)->Method == key)
            {
                _handlers.erase(std::next(it).base());
                return;
            }
        }
    }

    void Remove(EventToken token)
    {
        for (auto it = _handlers.rbegin(); it != _handlers.rend(); ++it)
        {
            if ((*it)->Id == token.Id)
            {
                _handlers.erase(std::next(it).base());
                return;
            }
        }
    }

    // Calls every handler of the snapshot in subscription order; the first exception stops the raise.
    void Raise(Args... args) const
    {
        auto snapshot = _handlers;
        for (const auto& handler : snapshot)
        {
            if (handler->IsLive())
            {
                handler->Callback(args...);
            }
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    // Calls every handler of the snapshot; a failing one is logged at exception level and the next still runs.
    void SafeInvoke(Args... args) const
    {
        auto snapshot = _handlers;
        for (const auto& handler : snapshot)
        {
            if (!handler->IsLive())
            {
                continue;
            }
            try
            {
                handler->Callback(args...);
            }
            catch (const std::exception& e)
            {
                Log::Exception(e);
            }
            catch (...)
            {
                Log::Exception(std::current_exception());
            }
        }
    }

    [[nodiscard]] bool HasSubscribers() const { return !_handlers.empty(); }
    [[nodiscard]] size_t Count() const { return _handlers.size(); }
    void Clear() { _handlers.clear(); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;

    template <class M> static Key MethodKey(M method)
    {
        static_assert(sizeof(M) <= sizeof(Key), "member function pointer too large");
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    struct Handler
    {
        uint64_t Id = 0;
        std::function<void(Args...)> Callback;
        const void* Target = nullptr;
        Key Method{};
        bool HasMethod = false;
        std::weak_ptr<const Object> Owner;
        bool TracksOwner = false;

        [[nodiscard]] bool IsLive() const
        {
            if (!TracksOwner)
            {
                return true;
            }
            auto owner = Owner.lock();
            return owner && owner->IsAlive();
        }
    };

    std::vector<std::shared_ptr<Handler>> _handlers;
    uint64_t _nextId = 0;
};
} // namespace Engine
