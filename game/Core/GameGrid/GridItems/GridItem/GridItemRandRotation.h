#pragma once

#include "engine/Core/Component.h"

namespace Core::GameGrid
{
// Turns its object by random angles about the chosen axes when created.
class GridItemRandRotation : public Engine::Component
{
public:
    void SetAxes(bool x, bool y, bool z)
    {
        _x = x;
        _y = y;
        _z = z;
    }

protected:
    void Awake() override;

private:
    bool _x = false;
    bool _y = false;
    bool _z = false;
};
} // namespace Core::GameGrid
