/*
 * Turns a press of pointer button 0 into a routine wait, used directly by HintView or through
 * Routine, which accepts an empty callback.
 */
#include "Ui/HintManager/WaitForMouseDown.h"

#include "engine/Input/Input.h"

namespace Ui::HintManager
{
WaitForMouseDown::operator Engine::Wait::Until() const
{
    return Engine::Wait::Until{[] { return Engine::Input::GetMouseButtonDown(0); }};
}

Engine::Routine WaitForMouseDown::Routine(std::function<void()> onCompleted)
{
    co_yield Engine::Wait::Until(WaitForMouseDown{});
    if (onCompleted)
    {
        onCompleted();
    }
}
} // namespace Ui::HintManager
