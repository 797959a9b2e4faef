#pragma once

#include "Tutorials/Tutorial/Triggers/BaseTutorialTrigger.h"

namespace Tutorials::Tutorial
{
// Fires once, when it is armed: the tutorial asks to run as soon as it is registered.
class GameStartedTrigger final : public BaseTutorialTrigger
{
public:
    void SubscribeForEvents() override { Raise(); }
    void Dispose() override {}
};
} // namespace Tutorials::Tutorial
