#include "Hollin/Analytics/SdkProviders/AnalyticsSdkKeys.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Log/Log.h"
#include "engine/Storage/DataFolder.h"

namespace Hollin::Analytics
{
AnalyticsSdkKeys AnalyticsSdkKeys::Load()
{
    AnalyticsSdkKeys keys;
    const auto file = Engine::DataFolder::Root() / "analytics" / "keys.json";
    std::ifstream stream(file);
    if (!stream)
    {
        return keys;
    }
    const auto json = nlohmann::json::parse(stream, nullptr, false);
    if (!json.is_object())
    {
        // The file's text may hold a key: name the file only.
        Engine::Log::Warning("Analytics keys file " + file.string() + " is not a JSON object; using placeholders");
        return keys;
    }
    keys.AppmetricaApiKey = json.value("appmetrica_api_key", keys.AppmetricaApiKey);
    keys.AppsflyerDevKey = json.value("appsflyer_dev_key", keys.AppsflyerDevKey);
    return keys;
}
} // namespace Hollin::Analytics
