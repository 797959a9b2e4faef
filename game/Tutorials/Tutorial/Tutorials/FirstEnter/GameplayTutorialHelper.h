#pragma once

namespace Engine
{
class Runtime;
}

namespace Tutorials::Tutorial
{
// Level-wide switches the tutorials share.
class GameplayTutorialHelper
{
public:
    // Locks or unlocks every lockable button on an active object of the loaded scenes.
    static void SetButtonsLocked(Engine::Runtime& runtime, bool isLocked);
};
} // namespace Tutorials::Tutorial
