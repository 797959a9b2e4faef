#pragma once

#include <memory>
#include <vector>

#include "Meta/ILevelConfig.h"

namespace Meta
{
using LevelList = std::vector<std::shared_ptr<ILevelConfig>>;

// The levels table.
class ILevelsMeta
{
public:
    virtual ~ILevelsMeta() = default;
    // In table order.
    [[nodiscard]] virtual const LevelList& Levels() const = 0;
};
} // namespace Meta
