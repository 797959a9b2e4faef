#include "Core/GameGrid/GridItems/GridItem/GridItemRandRotation.h"

#include "engine/Core/Transform.h"
#include "engine/Random/Random.h"

namespace Core::GameGrid
{
void GridItemRandRotation::Awake()
{
    // All three angles are drawn whatever the flags, so the random sequence does not depend on them.
    float x = Engine::Random::Range(0.0f, 360.0f);
    float y = Engine::Random::Range(0.0f, 360.0f);
    float z = Engine::Random::Range(0.0f, 360.0f);
    GetTransform().Rotate({_x ? x : 0.0f, _y ? y : 0.0f, _z ? z : 0.0f});
}
} // namespace Core::GameGrid
