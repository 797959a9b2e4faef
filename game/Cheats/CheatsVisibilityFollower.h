#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"
#include "engine/Events/Subscription.h"

namespace Engine
{
class GameObject;
}

namespace Cheats
{
// Keeps one developer tool on screen exactly while the tools are shown (CheatsVisibility), so that a tester can
// clear the screen for a recording.
class CheatsVisibilityFollower : public Engine::Component
{
public:
    void SetTarget(Engine::Ref<Engine::GameObject> target) { _target = std::move(target); }

protected:
    void Awake() override;

private:
    void Apply();

    Engine::Ref<Engine::GameObject> _target;
    Engine::Subscription _changedSubscription;
};
} // namespace Cheats
