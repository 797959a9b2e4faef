#pragma once

#include <string>
#include <utility>

namespace Meta
{
// How many of one enemy a wave sends.
struct EnemyData
{
    EnemyData() = default;
    EnemyData(std::string enemyId, int count) : EnemyId(std::move(enemyId)), Count(count) {}

    std::string EnemyId;
    int Count = 0;

    friend bool operator==(const EnemyData&, const EnemyData&) = default;
};
} // namespace Meta
