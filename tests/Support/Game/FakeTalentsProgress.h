#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Meta/TalentMeta.h"
#include "Progress/ITalentsProgress.h"
#include "Progress/SavedTalent.h"

namespace Testing
{
// Talents with fixed gameplay values: a listed id with a value gives it, a listed id without one is not learned,
// an id not listed fails like a talent the save lacks.
class FakeTalentsProgress : public Progress::ITalentsProgress
{
public:
    [[nodiscard]] Progress::TalentInfo GetTalent(std::string_view id) const override
    {
        auto found = Values.find(std::string(id));
        if (found == Values.end())
        {
            throw std::out_of_range("no talent " + std::string(id));
        }
        auto meta = std::make_shared<Meta::TalentMeta>();
        meta->Id = std::string(id);
        meta->ValueType = Meta::TalentValueType::Value;
        meta->AddLevelStats(Meta::TalentStatsByLevel{1, found->second.value_or(0.0f), 1.0f});
        return Progress::TalentInfo(std::make_shared<Progress::SavedTalent>(std::string(id), found->second ? 1 : 0),
                                    meta);
    }
    [[nodiscard]] std::vector<Progress::TalentInfo> GetAll() const override { return {}; }

    std::map<std::string, std::optional<float>> Values{
        {"start-money", std::nullopt},     {"start-wood", std::nullopt},         {"start-metal", std::nullopt},
        {"base-hp", std::nullopt},         {"start-armor", std::nullopt},        {"round-money", std::nullopt},
        {"enemy-speed-mlp", std::nullopt}, {"unit-speed-mlp", std::nullopt},     {"unit-health-mlp", std::nullopt},
        {"unit-damage-mlp", std::nullopt}, {"gear-rotation-speed", std::nullopt}};
};
} // namespace Testing
