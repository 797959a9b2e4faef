#pragma once

namespace Core::ActionStage
{
// The side a fighter is on.
enum class Team
{
    Allies = 0,
    Enemies = 1,
};
} // namespace Core::ActionStage
