#pragma once

namespace Hollin::Utils
{
// A configuration row that takes part in a weighted random choice.
class IWeightable
{
public:
    virtual ~IWeightable() = default;
    [[nodiscard]] virtual float Weight() const = 0;
};
} // namespace Hollin::Utils
