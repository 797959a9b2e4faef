/*
 * Watches the pointer frame by frame after a press until it is released, strays too far or runs
 * out of time, then reports whether it was a tap.
 */
#include "Core/GameGrid/Placement/Helpers/GridItemClickChecker.h"

#include "Core/Input/IUserInput.h"
#include "engine/Async/Awaiters.h"
#include "engine/Core/Time.h"

namespace Core::GameGrid
{
Engine::Task<bool> GridItemClickChecker::CheckForClick() const
{
    // A local copy, so resuming after a frame does not depend on this object.
    auto input = _userInput;
    const Engine::Vector3 start = input->MousePosition();
    float remaining = ClickMaxDelay;
    auto moved = [&]
    {
        auto now = input->MousePosition();
        const float dx = now.x - start.x;
        const float dy = now.y - start.y;
        // Squares avoid a root: a move of (30, 40) gives 2500, exactly the limit, and still counts
        // as a tap.
        return dx * dx + dy * dy > ClickMaxMoveDistance * ClickMaxMoveDistance;
    };
    while (input->GetMouseButton(0) && !moved())
    {
        remaining -= Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
        if (remaining <= 0.0f)
        {
            break;
        }
    }
    if (remaining < 0.0f)
    {
        co_return false;
    }
    co_return !moved();
}
} // namespace Core::GameGrid
