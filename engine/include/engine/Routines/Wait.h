#pragma once

#include <functional>

namespace Engine::Wait
{
// What a routine step hands back: wait one frame.
struct Frame
{
};
// Wait this many seconds of scaled game time.
struct Seconds
{
    float Value = 0.0f;
};
// Wait this many seconds of real time (ignores the time scale).
struct RealSeconds
{
    float Value = 0.0f;
};
// Wait until the condition holds (checked once per frame).
struct Until
{
    std::function<bool()> Condition;
};
// Wait as long as the condition holds.
struct While
{
    std::function<bool()> Condition;
};
} // namespace Engine::Wait
