#pragma once

#include "Hollin/Utils/Weightable/IWeightable.h"

namespace Meta
{
// One level of a talent: its value there and the weight with which it is drawn for that upgrade.
class TalentStatsByLevel final : public Hollin::Utils::IWeightable
{
public:
    TalentStatsByLevel() = default;
    TalentStatsByLevel(int level, float value, float weight) : _level(level), _value(value), _weight(weight) {}

    [[nodiscard]] int Level() const { return _level; }
    void SetLevel(int value) { _level = value; }
    // A percentage or a plain value, by the talent's value type.
    [[nodiscard]] float Value() const { return _value; }
    void SetValue(float value) { _value = value; }
    [[nodiscard]] float Weight() const override { return _weight; }
    void SetWeight(float value) { _weight = value; }

private:
    int _level = 0;
    float _value = 0.0f;
    float _weight = 0.0f;
};
} // namespace Meta
