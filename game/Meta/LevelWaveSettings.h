/*
 * Plain storage for one wave, filled field by field by the sheet row parser and by the JSON
 * reader. Setters store what they are given, without a range check. The number and the start delay
 * can be set only through this class, since the interface has no setters for them.
 */
#pragma once

#include <utility>
#include <vector>

#include "Meta/ILevelWaveSettings.h"

namespace Meta
{
class LevelWaveSettings final : public ILevelWaveSettings
{
public:
    [[nodiscard]] int Number() const override { return _number; }
    void SetNumber(int value) { _number = value; }
    [[nodiscard]] float EnemyBaseHealth() const override { return _enemyBaseHealth; }
    void SetEnemyBaseHealth(float value) override { _enemyBaseHealth = value; }
    [[nodiscard]] const std::vector<EnemyData>& Enemies() const override { return _enemies; }
    void SetEnemies(std::vector<EnemyData> value) override { _enemies = std::move(value); }
    [[nodiscard]] float MaxSpawnTime() const override { return _maxSpawnTime; }
    void SetMaxSpawnTime(float value) override { _maxSpawnTime = value; }
    [[nodiscard]] float StartDelay() const override { return _startDelay; }
    void SetStartDelay(float value) { _startDelay = value; }
    [[nodiscard]] int MoneyReward() const override { return _moneyReward; }
    void SetMoneyReward(int value) override { _moneyReward = value; }

private:
    // A wave that has not been filled yet reads as number 0 with no enemies and zero for the rest.
    int _number = 0;
    float _enemyBaseHealth = 0.0f;
    std::vector<EnemyData> _enemies;
    float _maxSpawnTime = 0.0f;
    float _startDelay = 0.0f;
    int _moneyReward = 0;
};
} // namespace Meta
