#pragma once

#include <string>

namespace Engine
{
// A call at a time of a clip: the named handler on the animated object, with optional arguments.
struct AnimationEvent
{
    float Time = 0.0f;
    std::string FunctionName;
    std::string StringParameter;
    float FloatParameter = 0.0f;
    int IntParameter = 0;
};
} // namespace Engine
