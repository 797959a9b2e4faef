#pragma once

#include "engine/Events/Event.h"

namespace Cheats
{
// Whether the developer tools are on screen, for the whole run (never saved; every start shows them).
class CheatsVisibility
{
public:
    [[nodiscard]] static bool IsShown() { return _isShown; }
    // Raises Changed only when the value really changes.
    static void SetIsShown(bool isShown);

    static inline Engine::Event<> Changed;

private:
    static inline bool _isShown = true;
};
} // namespace Cheats
