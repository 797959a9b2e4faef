#pragma once

#include <memory>
#include <utility>

#include "Meta/TalentMeta.h"
#include "Progress/ISavedTalent.h"

namespace Progress
{
// A talent's saved level with its table entry.
class TalentInfo
{
public:
    TalentInfo(std::shared_ptr<ISavedTalent> data, std::shared_ptr<const ::Meta::TalentMeta> meta)
        : Data(std::move(data)), Meta(std::move(meta))
    {
    }

    [[nodiscard]] bool IsUnlocked() const { return Data->IsUnlocked(); }
    // The value of the saved level: a Percent row value v becomes the multiplier 1 + v / 100 (never below 0),
    // a Value row stays as it is. False (value 0) when the talent is not learned or its level has no row;
    // callers then use their neutral value.
    [[nodiscard]] bool GetGameplayValue(float& value) const;

    std::shared_ptr<ISavedTalent> Data;
    std::shared_ptr<const ::Meta::TalentMeta> Meta;
};
} // namespace Progress
