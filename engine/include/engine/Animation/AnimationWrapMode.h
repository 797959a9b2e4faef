#pragma once

namespace Engine
{
// What a clip does at its end: Once stops (the end pose stays), Loop starts over, ClampForever holds the end pose
// and keeps playing.
enum class AnimationWrapMode
{
    Once,
    Loop,
    ClampForever,
};
} // namespace Engine
