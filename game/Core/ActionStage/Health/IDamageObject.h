#pragma once

#include "Core/ActionStage/Team.h"

namespace Engine
{
class Transform;
}

namespace Core::ActionStage
{
// Anything that takes part in the fight: units and towers.
class IDamageObject
{
public:
    virtual ~IDamageObject() = default;
    [[nodiscard]] virtual bool IsDead() const = 0;
    [[nodiscard]] virtual ActionStage::Team Team() const = 0;
    // The transform projectiles aim at and fly back to.
    [[nodiscard]] virtual Engine::Transform* Root() const = 0;
};
} // namespace Core::ActionStage
