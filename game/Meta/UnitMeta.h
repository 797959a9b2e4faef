#pragma once

#include <string>

namespace Meta
{
// The combat stats of one unit at one level.
struct UnitMeta
{
    std::string Id;
    int Health = 0;
    float Damage = 0.0f;
    float MoveSpeed = 0.0f;
    // Seconds between attacks.
    float AttackCooldown = 0.0f;
    float AttackRange = 0.0f;
    // Radius of the splash damage.
    float AOERange = 0.0f;
    float Scale = 0.0f;
};
} // namespace Meta
