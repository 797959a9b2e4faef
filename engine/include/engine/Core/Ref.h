#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/Core/Object.h"

namespace Engine
{
// Raised when code touches a destroyed object through a Ref.
class DeadObjectError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

namespace Detail
{
[[noreturn]] void ReportDeadAccess();
} // namespace Detail

// A weak handle to an object, component or an interface one implements. It reads as empty once its target has
// been destroyed; touching a dead target through -> is a logged error (DeadObjectError), never a dangling access.
template <class T> class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}             // NOLINT(google-explicit-constructor)
    Ref(T* target) { Reset(target); }  // NOLINT(google-explicit-constructor)
    Ref(T& target) { Reset(&target); } // NOLINT(google-explicit-constructor)
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
        Ref(const Ref<U>& other) // NOLINT(google-explicit-constructor)
        : _owner(other.Owner()), _raw(other.Raw())
    {
    }

    // The target, or nullptr when there is none or it has been destroyed.
    [[nodiscard]] T* Get() const
    {
        auto owner = _owner.lock();
        if (!owner || !owner->IsAlive())
        {
            return nullptr;
        }
        return _raw;
    }
    [[nodiscard]] bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const
    {
        T* target = Get();
        if (!target)
        {
            Detail::ReportDeadAccess();
        }
        return target;
    }
    T& operator*() const { return *operator->(); }

    // Casts to a related type; empty when the target is not a U.
    template <class U> [[nodiscard]] Ref<U> As() const
    {
        T* target = Get();
        return Ref<U>(target ? dynamic_cast<U*>(target) : nullptr);
    }

    [[nodiscard]] const std::weak_ptr<const Object>& Owner() const { return _owner; }
    [[nodiscard]] T* Raw() const { return _raw; }
    // True when both name the same target (dead targets included).
    friend bool operator==(const Ref& a, const Ref& b) { return a._raw == b._raw; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    void Reset(T* target)
    {
        _raw = target;
        if (!target)
        {
            return;
        }
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
        {
            object = target;
        }
        else
        {
            object = dynamic_cast<const Object*>(target);
        }
        if (object)
        {
            _owner = object->weak_from_this();
        }
    }

    std::weak_ptr<const Object> _owner;
    T* _raw = nullptr;
};
} // namespace Engine
