/*
 * Holds the fields shared by level events and turns them into parameters, leaving the event name
 * to derived types. The numbers are stored as integers and become text only in ToDictionary(), so
 * a receiver gets strings throughout.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Hollin/Analytics/Base/EventData/EventData.h"

namespace Hollin::Analytics
{
// A level event in the publisher's level form.
class LevelEventData : public EventData
{
public:
    // The texts are taken by value and moved in; a null additionalData is replaced by an empty
    // dictionary in the base constructor.
    LevelEventData(int levelNum, int attemptNum, std::string missionType, std::string levelCollection1, int score,
                   AnalyticsDataPtr additionalData = nullptr)
        : EventData(std::move(additionalData)), _levelNum(levelNum), _attemptNum(attemptNum),
          _missionType(std::move(missionType)), _levelCollection1(std::move(levelCollection1)), _score(score)
    {
    }

    [[nodiscard]] AnalyticsDataPtr ToDictionary() const override
    {
        // Numbers are written as decimal text: level 12 on attempt 3 gives "levelNum": "12" and
        // "attemptNum": "3".
        auto parameters = std::make_shared<AnalyticsData>(AnalyticsData::object());
        (*parameters)["missionType"] = _missionType;
        (*parameters)["levelNum"] = std::to_string(_levelNum);
        (*parameters)["attemptNum"] = std::to_string(_attemptNum);
        (*parameters)["levelCollection1"] = _levelCollection1;
        (*parameters)["score"] = std::to_string(_score);
        return parameters;
    }

private:
    int _levelNum;
    int _attemptNum;
    std::string _missionType;
    std::string _levelCollection1;
    int _score;
};
} // namespace Hollin::Analytics
