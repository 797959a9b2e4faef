#pragma once

#include <memory>
#include <string_view>

#include "Progress/ISavedUnit.h"

namespace Progress
{
class IUnitsProgress
{
public:
    virtual ~IUnitsProgress() = default;

    // The first record with that id; throws InvalidDataError "Cant Find Unit: {id}" when there is none.
    [[nodiscard]] virtual std::shared_ptr<ISavedUnit> GetUnit(std::string_view id) const = 0;
};
} // namespace Progress
