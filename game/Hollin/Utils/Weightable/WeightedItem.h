#pragma once

#include <utility>

#include "Hollin/Utils/Weightable/IWeightable.h"

namespace Hollin::Utils
{
// Attaches a fixed weight to any value.
template <class T> class WeightedItem : public IWeightable
{
public:
    WeightedItem(T value, float weight) : _value(std::move(value)), _weight(weight) {}

    [[nodiscard]] const T& Value() const { return _value; }
    [[nodiscard]] float Weight() const override { return _weight; }

private:
    T _value;
    float _weight;
};
} // namespace Hollin::Utils
