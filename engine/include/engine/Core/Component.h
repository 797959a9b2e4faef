#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Object.h"
#include "engine/Routines/Routine.h"
#include "engine/Routines/RoutineHandle.h"

namespace Engine
{
class GameObject;
class Transform;

// A behaviour attached to a scene object. The runtime calls its hooks: Awake once when the object first becomes
// active (after any injection), OnEnable each time it becomes enabled and active, Start once before its first
// Update, Update / LateUpdate / FixedUpdate while enabled and active, OnDisable when that ends (its routines stop
// first), OnDestroy when it is destroyed, and the application pause, focus and quit hooks.
class Component : public Object
{
public:
    Component() = default;
    ~Component() override;

    [[nodiscard]] GameObject& GetGameObject() const;
    [[nodiscard]] Transform& GetTransform() const;
    [[nodiscard]] const std::string& Name() const override;
    void SetName(std::string name) override;

    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and its OnEnable has run.
    [[nodiscard]] bool IsActiveAndEnabled() const { return _enabledNotified; }
    [[nodiscard]] bool HasAwoken() const { return _awoken; }
    [[nodiscard]] bool HasStarted() const { return _started; }

    template <class T> [[nodiscard]] T* GetComponent() const;
    template <class T> [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;

    // Starts a routine on this component: its first step runs inside the call. Refused (logged, empty handle)
    // while the component is not active and enabled.
    RoutineHandle StartRoutine(Routine routine);
    // Stops one routine without running its end; an empty handle does nothing.
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    [[nodiscard]] std::shared_ptr<const void> AcquireKeepAlive() const override;

    // A small number for the component's own class (1, 2, ... in the order classes are first met), found once and
    // kept: type tests look it up instead of casting.
    [[nodiscard]] uint32_t TypeId() const { return _typeId != 0 ? _typeId : FindTypeId(); }

protected:
    friend class GameObject;
    friend class Runtime;
    friend class Transform;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    void DestroyNow() override;

private:
    // The per-frame hooks of a class that has none of its own come here once and are skipped from then on. They
    // are private so that no override can call them and be taken for a class without one.
    virtual void Update() { _noUpdate = true; }
    virtual void LateUpdate() { _noLateUpdate = true; }
    virtual void FixedUpdate() { _noFixedUpdate = true; }

    uint32_t FindTypeId() const;

    mutable uint32_t _typeId = 0;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledNotified = false;
    bool _noUpdate = false;
    bool _noLateUpdate = false;
    bool _noFixedUpdate = false;
    size_t _updateSlot = static_cast<size_t>(-1);
    std::vector<std::weak_ptr<Detail::RoutineState>> _routines;
};
} // namespace Engine

// The template members above are defined with GameObject; every user of a Component sees them.
#include "engine/Core/GameObject.h"
