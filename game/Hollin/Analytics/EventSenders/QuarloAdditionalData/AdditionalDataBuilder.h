#pragma once

#include <memory>
#include <vector>

#include "Hollin/Analytics/Base/BaseData/AnalyticsData.h"
#include "Hollin/Analytics/EventSenders/QuarloAdditionalData/IDataChecker.h"

namespace Hollin::Analytics
{
// Merges the data of its checkers into the publisher's global extra data.
class AdditionalDataBuilder
{
public:
    explicit AdditionalDataBuilder(std::vector<std::shared_ptr<IDataChecker>> checkers) : _checkers(std::move(checkers))
    {
    }

    void Init() {}
    // Collects and merges the checkers' data in list order and adds "USER_ID", the device's identifier.
    void UpdateGlobalData();

    [[nodiscard]] const AnalyticsData& GlobalData() const { return _globalData; }
    [[nodiscard]] const std::vector<std::shared_ptr<IDataChecker>>& Checkers() const { return _checkers; }

private:
    std::vector<std::shared_ptr<IDataChecker>> _checkers;
    AnalyticsData _globalData = AnalyticsData::object();
};
} // namespace Hollin::Analytics
