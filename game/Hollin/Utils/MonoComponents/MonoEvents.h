#pragma once

#include "engine/Core/Component.h"
#include "engine/Events/Event.h"
#include "engine/Routines/Routine.h"

namespace Hollin::Utils
{
// Turns its object's life events into events that scene builders and code subscribe to.
class MonoEvents : public Engine::Component
{
public:
    Engine::Event<> Awaken;
    // Named apart from Component::Enabled(), the enabled switch.
    Engine::Event<> EnabledEvent;
    Engine::Event<> Started;
    Engine::Event<> Disabled;
    Engine::Event<> Destroyed;
    // One frame after the start; not raised when the component is disabled within that frame.
    Engine::Event<> AfterFirstFrame;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine StartAndWaitFirstFrame();
};
} // namespace Hollin::Utils
