#pragma once

#include <string_view>

#include "engine/Animation/IAnimationEventReceiver.h"
#include "engine/Core/Component.h"
#include "engine/Events/Event.h"

namespace Hollin::Utils
{
// Raises Triggered from an animation event named "Trigger" of a clip played on the same object.
class AnimationEventHandler : public Engine::Component, public Engine::IAnimationEventReceiver
{
public:
    static constexpr std::string_view kTriggerFunction = "Trigger";

    Engine::Event<> Triggered;

    void Trigger();
    bool ReceiveAnimationEvent(const Engine::AnimationEvent& event) override;
};
} // namespace Hollin::Utils
