/*
 * Turns the release of pointer button 0 into a routine wait, or into a routine that then runs a
 * callback, which may be empty.
 */
#include "Ui/HintManager/WaitForMouseUp.h"

#include "engine/Input/Input.h"

namespace Ui::HintManager
{
WaitForMouseUp::operator Engine::Wait::Until() const
{
    return Engine::Wait::Until{[] { return Engine::Input::GetMouseButtonUp(0); }};
}

Engine::Routine WaitForMouseUp::Routine(std::function<void()> onCompleted)
{
    co_yield Engine::Wait::Until(WaitForMouseUp{});
    if (onCompleted)
    {
        onCompleted();
    }
}
} // namespace Ui::HintManager
