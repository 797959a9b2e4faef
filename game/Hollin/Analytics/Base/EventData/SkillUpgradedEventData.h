/*
 * Records a skill's level before and after an upgrade, together with the skill's id and name.
 * ToDictionary() turns the levels into text and puts the prefix "skill" on the id and name keys.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Hollin/Analytics/Base/EventData/EventData.h"

namespace Hollin::Analytics
{
// A skill raised to a new level.
class SkillUpgradedEventData : public EventData
{
public:
    // The two levels are stored as given; nothing here checks that the new one is higher than the
    // current one.
    SkillUpgradedEventData(int currentSkillLevel, int newSkillLevel, std::string id, std::string name,
                           AnalyticsDataPtr additionalData = nullptr)
        : EventData(std::move(additionalData)), _currentSkillLevel(currentSkillLevel), _newSkillLevel(newSkillLevel),
          _id(std::move(id)), _name(std::move(name))
    {
    }

    [[nodiscard]] std::string EventName() const override { return "skill_upgraded"; }
    [[nodiscard]] AnalyticsDataPtr ToDictionary() const override
    {
        // Going from level 4 to 5 gives "currentSkillLevel": "4" and "newSkillLevel": "5", both as
        // strings.
        auto parameters = std::make_shared<AnalyticsData>(AnalyticsData::object());
        (*parameters)["currentSkillLevel"] = std::to_string(_currentSkillLevel);
        (*parameters)["newSkillLevel"] = std::to_string(_newSkillLevel);
        (*parameters)["skillId"] = _id;
        (*parameters)["skillName"] = _name;
        return parameters;
    }

private:
    int _currentSkillLevel;
    int _newSkillLevel;
    std::string _id;
    std::string _name;
};
} // namespace Hollin::Analytics
