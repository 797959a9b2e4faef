/*
 * Builds a level's base settings, either copied from another level with its DevId as it stands, or
 * new from a number and start money with a generated DevId.
 */
#include "Meta/LevelBaseSettings.h"

#include "engine/Random/Random.h"

namespace Meta
{
LevelBaseSettings::LevelBaseSettings(const ILevelBaseSettings& other)
    : _number(other.Number()), _startMoney(other.StartMoney()), _devId(other.DevId())
{
}

LevelBaseSettings::LevelBaseSettings(int number, int startMoney) : _number(number), _startMoney(startMoney)
{
    FixGuid();
}

void LevelBaseSettings::FixGuid()
{
    if (_devId.empty())
    {
        _devId = Engine::NewGuid();
    }
}
} // namespace Meta
