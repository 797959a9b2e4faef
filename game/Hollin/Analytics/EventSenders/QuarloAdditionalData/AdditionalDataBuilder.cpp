/*
 * Rebuilds the publisher's global extra data by flattening what the checkers return into one list
 * and passing it to AdditionalDataInfoExtensions. The result replaces the stored data on each
 * call, so nothing carries over from earlier updates.
 */
#include "Hollin/Analytics/EventSenders/QuarloAdditionalData/AdditionalDataBuilder.h"

#include "Hollin/Analytics/EventSenders/QuarloAdditionalData/AdditionalDataInfoExtensions.h"
#include "Hollin/Analytics/SdkProviders/DeviceIdentifier.h"

namespace Hollin::Analytics
{
void AdditionalDataBuilder::UpdateGlobalData()
{
    std::vector<AdditionalDataInfo> infos;
    for (const auto& checker : _checkers)
    {
        auto datas = checker->GetDatas();
        infos.insert(infos.end(), datas.begin(), datas.end());
    }
    auto merged = AdditionalDataInfoExtensions::ToQuarloData(infos);
    // Set after the merge, so it replaces a checker's "USER_ID" instead of failing as a duplicate.
    merged["USER_ID"] = DeviceIdentifier::Get();
    // Stored last: if a checker or the merge throws, the previous global data stays in place.
    _globalData = std::move(merged);
}
} // namespace Hollin::Analytics
