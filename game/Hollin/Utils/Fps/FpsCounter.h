#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Hollin/Utils/Fps/FpsTracker.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Engine
{
class Runtime;
}

namespace Hollin::Utils
{
// Feeds the real time since start-up to its trackers once a frame. The first counter created is the shared one
// and survives scene loads; a later one still updates its own trackers.
class FpsCounter : public Engine::DI::Injectable<FpsCounter>
{
public:
    // Injected before Awake: the counter is made from a template with its container.
    void Construct(Engine::Runtime& runtime) { _runtime = &runtime; }

    // The shared counter, or nullptr.
    [[nodiscard]] static FpsCounter* Instance() { return _instance.Get(); }

    // A new tracker, updated after those registered before it.
    std::shared_ptr<FpsTracker> RegisterTracker(std::string trackerName, float interval);
    void UnregisterTracker(const std::shared_ptr<FpsTracker>& tracker);
    [[nodiscard]] const std::vector<std::shared_ptr<FpsTracker>>& Trackers() const { return _trackers; }

protected:
    void Awake() override;
    void Update() override;

private:
    static Engine::Ref<FpsCounter> _instance;
    std::vector<std::shared_ptr<FpsTracker>> _trackers;
    Engine::Runtime* _runtime = nullptr;
};
} // namespace Hollin::Utils
