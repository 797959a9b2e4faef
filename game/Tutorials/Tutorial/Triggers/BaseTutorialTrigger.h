#pragma once

#include "Tutorials/Tutorial/Triggers/ITutorialTrigger.h"

namespace Tutorials::Tutorial
{
// Holds the Triggered event of a trigger.
class BaseTutorialTrigger : public ITutorialTrigger
{
public:
    [[nodiscard]] Engine::EventView<> Triggered() override { return _triggered; }

protected:
    void Raise() { _triggered.Raise(); }

private:
    Engine::Event<> _triggered;
};
} // namespace Tutorials::Tutorial
