#pragma once

#include <vector>

#include "Hollin/Analytics/EventSenders/QuarloAdditionalData/AdditionalDataInfo.h"
#include "engine/Events/EventView.h"

namespace Hollin::Analytics
{
// A source of the publisher's extra data.
class IDataChecker
{
public:
    virtual ~IDataChecker() = default;
    // Raised when the data may have changed.
    [[nodiscard]] virtual Engine::EventView<> Changed() = 0;
    [[nodiscard]] virtual std::vector<AdditionalDataInfo> GetDatas() const = 0;
};
} // namespace Hollin::Analytics
