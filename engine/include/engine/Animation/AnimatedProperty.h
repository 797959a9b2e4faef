#pragma once

namespace Engine
{
// What a clip's curve drives on its target object. Position, rotation (Euler degrees) and scale are local;
// alpha and colour go to the object's IAnimationColorTarget (alpha first to an IAnimationAlphaTarget); Active
// switches the object on above 0.5.
enum class AnimatedProperty
{
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    Alpha,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Active,
};
} // namespace Engine
