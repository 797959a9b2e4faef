#pragma once

#include <functional>

#include "engine/Routines/Routine.h"
#include "engine/Routines/Wait.h"

namespace Ui::HintManager
{
// A routine wait that ends in the first frame in which the primary pointer button went up.
class WaitForMouseUp
{
public:
    [[nodiscard]] operator Engine::Wait::Until() const; // NOLINT(google-explicit-constructor): used as a wait
    // Waits, then calls onCompleted when one is given.
    [[nodiscard]] static Engine::Routine Routine(std::function<void()> onCompleted);
};
} // namespace Ui::HintManager
