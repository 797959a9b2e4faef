#pragma once

#include <string>

#include "Meta/ILevelBaseSettings.h"

namespace Meta
{
class LevelBaseSettings final : public ILevelBaseSettings
{
public:
    LevelBaseSettings() = default;
    explicit LevelBaseSettings(const ILevelBaseSettings& other);
    // A new level row gets a fresh DevId.
    LevelBaseSettings(int number, int startMoney);

    [[nodiscard]] int Number() const override { return _number; }
    [[nodiscard]] const std::string& DevId() const override { return _devId; }
    [[nodiscard]] int StartMoney() const override { return _startMoney; }

    void SetNumber(int number) { _number = number; }
    void SetStartMoney(int startMoney) { _startMoney = startMoney; }
    void SetDevId(std::string devId) { _devId = std::move(devId); }

    // An empty DevId becomes a new random GUID (lower-case 8-4-4-4-12); a set one is kept.
    void FixGuid();

private:
    int _number = 0;
    int _startMoney = 0;
    std::string _devId;
};
} // namespace Meta
