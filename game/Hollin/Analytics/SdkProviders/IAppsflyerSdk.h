/*
 * Declares the calls the game makes on the attribution SDK, with ad revenue passed as one record
 * and other events as a name with text pairs.
 */
#pragma once

#include <string>

#include "Hollin/Analytics/Base/BaseData/DictionaryConverter.h"

namespace Hollin::Analytics
{
// The attribution SDK and its ad-revenue module.
class IAppsflyerSdk
{
public:
    // The ad-mediation SDK as the ad-revenue module names it.
    static constexpr int kMediationNetworkApplovinMax = 3;

    // One ad-revenue entry; a default-made one has zero revenue and empty texts, so the caller
    // fills in what applies.
    struct AdRevenue
    {
        std::string MonetizationNetwork;
        // Needs setting only when another mediation network is meant.
        int MediationNetwork = kMediationNetworkApplovinMax;
        double Revenue = 0.0;
        std::string Currency;
        DictionaryConverter::StringMap AdditionalParameters;
    };

    virtual ~IAppsflyerSdk() = default;
    virtual void InitSdk(const std::string& devKey, const std::string& appId) = 0;
    virtual void SetIsDebug(bool isDebug) = 0;
    virtual void StartSdk() = 0;
    virtual void AdRevenueSetIsDebug(bool isDebug) = 0;
    virtual void AdRevenueStart() = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
    virtual void SendEvent(const std::string& name, const DictionaryConverter::StringMap& values) = 0;
};
} // namespace Hollin::Analytics
