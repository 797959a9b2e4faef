#pragma once

namespace Tutorials
{
// Runs the tutorials the player has not completed yet.
class ITutorialsService
{
public:
    virtual ~ITutorialsService() = default;
    // Registers the pending tutorials and arms their triggers; called once, by the first-scene selection.
    virtual void Init() = 0;
    [[nodiscard]] virtual bool IsTutorialRunning() const = 0;
};
} // namespace Tutorials
