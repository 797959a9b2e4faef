#pragma once

#include <string_view>
#include <vector>

#include "Progress/TalentInfo.h"

namespace Progress
{
class ITalentsProgress
{
public:
    virtual ~ITalentsProgress() = default;

    // Throws InvalidDataError for an id without a record and std::out_of_range for one the table lacks.
    [[nodiscard]] virtual TalentInfo GetTalent(std::string_view id) const = 0;
    // One entry per saved talent that the table has, in record order.
    [[nodiscard]] virtual std::vector<TalentInfo> GetAll() const = 0;
};
} // namespace Progress
