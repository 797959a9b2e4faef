#include "Hollin/Analytics/Base/EventData/EventData.h"

#include <stdexcept>

namespace Hollin::Analytics
{
EventData::EventData(AnalyticsDataPtr additionalData)
    : _additionalData(additionalData ? std::move(additionalData) : std::make_shared<AnalyticsData>())
{
    // A shared dictionary that is still JSON null becomes an object in place, so its owner sees what is added.
    if (_additionalData->is_null())
    {
        *_additionalData = AnalyticsData::object();
    }
    else if (!_additionalData->is_object())
    {
        throw std::invalid_argument("The additional data of an event must be a dictionary");
    }
}
} // namespace Hollin::Analytics
