#pragma once

#include <string>

namespace Core::ActionStage
{
// One enemy id of a wave and how many of it are still to come.
struct SpawnEnemyEntry
{
    std::string Id;
    int Count = 0;
};
} // namespace Core::ActionStage
