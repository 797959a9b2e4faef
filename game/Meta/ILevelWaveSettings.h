#pragma once

#include <vector>

#include "Meta/EnemyData.h"

namespace Meta
{
// One wave of a level. Wave objects are shared between a level and its copies, so a change through a setter is
// seen by both.
class ILevelWaveSettings
{
public:
    virtual ~ILevelWaveSettings() = default;
    [[nodiscard]] virtual int Number() const = 0;
    // Health of the enemy tower in this wave.
    [[nodiscard]] virtual float EnemyBaseHealth() const = 0;
    virtual void SetEnemyBaseHealth(float value) = 0;
    [[nodiscard]] virtual const std::vector<EnemyData>& Enemies() const = 0;
    virtual void SetEnemies(std::vector<EnemyData> value) = 0;
    // Seconds over which the wave's enemies come out.
    [[nodiscard]] virtual float MaxSpawnTime() const = 0;
    virtual void SetMaxSpawnTime(float value) = 0;
    // Seconds before the first enemy.
    [[nodiscard]] virtual float StartDelay() const = 0;
    // In-level "money" paid when this wave's enemy tower falls, before the "round-money" talent.
    [[nodiscard]] virtual int MoneyReward() const = 0;
    virtual void SetMoneyReward(int value) = 0;
};
} // namespace Meta
