/*
 * Runs an endless routine that rewrites the label every _delay seconds, moving the border between
 * visible and transparent dots. Start and SetMessage both go through Restart.
 */
#include "Hollin/Utils/UI/LabelDotsAnimation.h"

#include <algorithm>

#include "engine/Routines/Wait.h"

namespace Hollin::Utils
{
namespace
{
std::string Repeat(std::string_view symbol, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
    {
        text += symbol;
    }
    return text;
}
} // namespace

void LabelDotsAnimation::Start()
{
    Restart();
}

void LabelDotsAnimation::SetMessage(std::string message)
{
    _message = std::move(message);
    Restart();
}

void LabelDotsAnimation::Restart()
{
    // The old routine has to stop first, or two loops would write to the same label.
    StopRoutine(_routine);
    _routine = StartRoutine(Animate());
}

Engine::Routine LabelDotsAnimation::Animate()
{
    // A negative count is treated as none, so the hidden part never has a negative length.
    int dotsCount = std::max(_dotsCount, 0);
    // The dot count was read once above, so SetDotsCount takes effect at the next restart; _delay
    // is read on each step.
    int visible = 0;
    while (true)
    {
        // With a count of 3, visible runs 0, 1, 2, 3 and returns to 0.
        if (visible > dotsCount)
        {
            visible = 0;
        }
        // With a count of 3, visible 0 gives 0 + 4 dots and visible 3 gives 3 + 1.
        _label->SetText(_message + Repeat(Symbol, visible) + std::string(HTMLStart) +
                        Repeat(Symbol, dotsCount - visible + 1) + std::string(HTMLEnd));
        co_yield Engine::Wait::Seconds{_delay};
        ++visible;
    }
}
} // namespace Hollin::Utils
