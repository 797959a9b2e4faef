#pragma once

#include <memory>
#include <string>

#include "Hollin/Analytics/Base/BaseData/AnalyticsData.h"

namespace Hollin::Analytics
{
// One analytics event: a kind with its name and own fields, plus the open additional data that senders, hooks and
// providers extend. Immutable apart from that data.
class EventData
{
public:
    // Keeps the given dictionary itself (not a copy); without one the event gets a new empty dictionary.
    explicit EventData(AnalyticsDataPtr additionalData = nullptr);
    virtual ~EventData() = default;

    [[nodiscard]] virtual std::string EventName() const = 0;
    // The kind's own fields as parameters, in a new dictionary on every call.
    [[nodiscard]] virtual AnalyticsDataPtr ToDictionary() const = 0;

    // Never null, always an object.
    [[nodiscard]] const AnalyticsDataPtr& AdditionalData() const { return _additionalData; }

protected:
    // "True" or "False", as the parameters write booleans.
    [[nodiscard]] static const char* BoolText(bool value) { return value ? "True" : "False"; }

private:
    AnalyticsDataPtr _additionalData;
};

using EventDataPtr = std::shared_ptr<EventData>;
} // namespace Hollin::Analytics
