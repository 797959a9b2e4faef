#pragma once

#include <string>

namespace Hollin::Analytics
{
// The service keys of the analytics SDKs. They come from <data folder>/analytics/keys.json ("appmetrica_api_key",
// "appsflyer_dev_key") when it exists, else placeholders; they are never logged nor written by the adapters.
struct AnalyticsSdkKeys
{
    static constexpr const char* kPlaceholderApiKey = "00000000-0000-0000-0000-000000000000";
    static constexpr const char* kPlaceholderDevKey = "0000000000000000000000";

    std::string AppmetricaApiKey = kPlaceholderApiKey;
    std::string AppsflyerDevKey = kPlaceholderDevKey;

    [[nodiscard]] static AnalyticsSdkKeys Load();
};
} // namespace Hollin::Analytics
