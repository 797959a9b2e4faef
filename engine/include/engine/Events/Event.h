#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Core/Object.h"
#include "engine/Events/EventToken.h"
#include "engine/Events/Subscription.h"
#include "engine/Log/Log.h"

namespace Engine
{
// A multicast callback. A raise walks a snapshot taken at the raise (handlers added or removed during it take
// effect from the next raise); the same handler added twice is called twice; removing takes the last matching
// entry. A throwing handler stops a plain raise and propagates; SafeInvoke logs it and goes on. Handlers whose
// owner (an engine Object) has been destroyed are skipped and pruned. The owner raises; others get an EventView.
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
        handler->Callback = std::move(callback);
        return Push(std::move(handler));
    }

    // Adds a callable that stays subscribed as long as the returned subscription.
    [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> callback)
    {
        auto token = Add(std::move(callback));
        return Subscription(_core, token);
    }

    // As above, and the handler is skipped (and pruned) from the moment its owner is destroyed, even while the
    // subscription itself lives on.
    [[nodiscard]] Subscription Subscribe(const Object* owner, std::function<void(Args...)> callback)
    {
        auto handler = std::make_shared<Handler>();
        handler->Callback = std::move(callback);
        handler->Track(owner);
        auto token = Push(std::move(handler));
        return Subscription(_core, token);
    }

    // Adds (object, member function). The pair is the handler's identity for Remove; a handler whose object (an
    // engine Object) has been destroyed is skipped.
    template <class T> void Add(T* object, void (T::*method)(Args...))
    {
        auto handler = std::make_shared<Handler>();
        handler->Callback = [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
        handler->Target = object;
        handler->Method = MethodKey(method);
        handler->HasMethod = true;
        if constexpr (std::is_base_of_v<Object, T>)
        {
            handler->Track(object);
        }
        Push(std::move(handler));
    }

    template <class T> void Remove(T* object, void (T::*method)(Args...))
    {
        if (!_core)
        {
            return;
        }
        auto& handlers = _core->Handlers;
        auto key = MethodKey(method);
        for (auto it = handlers.rbegin(); it != handlers.rend(); ++it)
        {
            if ((*it)->HasMethod && (*it)->Target == object && (*it)->Method == key)
            {
                handlers.erase(std::next(it).base());
                return;
            }
        }
    }

    void Remove(EventToken token)
    {
        if (_core)
        {
            _core->Unsubscribe(token);
        }
    }

    // Calls every handler of the snapshot in subscription order; the first exception stops the raise.
    void Raise(Args... args) const
    {
        auto snapshot = Snapshot();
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
        auto snapshot = Snapshot();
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

    // Queries count live handlers only.
    [[nodiscard]] bool HasSubscribers() const { return Count() != 0; }
    [[nodiscard]] size_t Count() const
    {
        if (!_core)
        {
            return 0;
        }
        _core->Prune();
        return _core->Handlers.size();
    }
    void Clear()
    {
        if (_core)
        {
            _core->Handlers.clear();
        }
    }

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

        // An object not yet held by its block (still being built) cannot be tracked and counts as live.
        void Track(const Object* owner)
        {
            auto weak = owner ? owner->weak_from_this() : std::weak_ptr<const Object>{};
            if (!weak.expired())
            {
                Owner = std::move(weak);
                TracksOwner = true;
            }
        }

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

    using HandlerList = std::vector<std::shared_ptr<Handler>>;

    // The handler list lives in a block shared with the subscriptions (weakly), so a subscription that outlives its
    // event finds it gone instead of touching freed memory. Created with the first handler.
    struct Core final : Subscription::Source
    {
        HandlerList Handlers;
        uint64_t NextId = 0;

        void Unsubscribe(EventToken token) override
        {
            for (auto it = Handlers.rbegin(); it != Handlers.rend(); ++it)
            {
                if ((*it)->Id == token.Id)
                {
                    Handlers.erase(std::next(it).base());
                    return;
                }
            }
        }

        void Prune()
        {
            std::erase_if(Handlers, [](const auto& handler) { return !handler->IsLive(); });
        }
    };

    EventToken Push(std::shared_ptr<Handler> handler)
    {
        if (!_core)
        {
            _core = std::make_shared<Core>();
        }
        _core->Prune();
        handler->Id = ++_core->NextId;
        _core->Handlers.push_back(std::move(handler));
        return EventToken{_core->NextId};
    }

    [[nodiscard]] HandlerList Snapshot() const
    {
        if (!_core)
        {
            return {};
        }
        _core->Prune();
        return _core->Handlers;
    }

    std::shared_ptr<Core> _core;
};
} // namespace Engine
