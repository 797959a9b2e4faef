/*
 * Records the attribution SDK's calls in a file sink, one entry per call, in the order they
 * arrive. No state is kept between calls, so nothing here enforces that init comes before start.
 */
#include "Hollin/Analytics/SdkProviders/LocalAppsflyerSdk.h"

namespace Hollin::Analytics
{
namespace
{
// Starts from an explicit object so that an empty map is written as {} and not null. If a key is
// repeated, the last value wins.
nlohmann::ordered_json ToJson(const DictionaryConverter::StringMap& map)
{
    auto json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : map)
    {
        json[key] = value;
    }
    return json;
}
} // namespace

void LocalAppsflyerSdk::InitSdk(const std::string& /*devKey*/, const std::string& appId)
{
    _sink.Append({{"call", "init"}, {"app_id", appId}});
}

void LocalAppsflyerSdk::SetIsDebug(bool isDebug)
{
    _sink.Append({{"call", "set_is_debug"}, {"value", isDebug}});
}

void LocalAppsflyerSdk::StartSdk()
{
    _sink.Append({{"call", "start"}});
}

void LocalAppsflyerSdk::AdRevenueSetIsDebug(bool isDebug)
{
    _sink.Append({{"call", "ad_revenue_set_is_debug"}, {"value", isDebug}});
}

void LocalAppsflyerSdk::AdRevenueStart()
{
    _sink.Append({{"call", "ad_revenue_start"}});
}

void LocalAppsflyerSdk::LogAdRevenue(const AdRevenue& revenue)
{
    // A brace list made only of pairs that start with a string becomes a JSON object, so the
    // record is nested under "ad_revenue" and not written as an array.
    _sink.Append({{"ad_revenue",
                   {{"monetization_network", revenue.MonetizationNetwork},
                    {"mediation_network", revenue.MediationNetwork},
                    {"revenue", revenue.Revenue},
                    {"currency", revenue.Currency},
                    {"additional_parameters", ToJson(revenue.AdditionalParameters)}}}});
}

void LocalAppsflyerSdk::SendEvent(const std::string& name, const DictionaryConverter::StringMap& values)
{
    _sink.Append({{"event", name}, {"values", ToJson(values)}});
}
} // namespace Hollin::Analytics
