#include "Hollin/Analytics/SdkProviders/AnalyticsSdkKeys.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Log/Log.h"
#include "engine/Storage/DataFolder.h"

namespace Hollin::Analytics
{
namespace
{
// A key that is there but not a text keeps its placeholder: a hand-edited file must not stop the start-up.
void ReadKey(const nlohmann::json& json, const char* name, std::string& key)
{
    const auto found = json.find(name);
    if (found == json.end())
    {
        return;
    }
    if (!found->is_string())
    {
        // The value itself may be a key: name the entry only.
        Engine::Log::Warning(std::string("Analytics key \"") + name + "\" is not a text; using its placeholder");
        return;
    }
    key = found->get<std::string>();
}
} // namespace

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
    ReadKey(json, "appmetrica_api_key", keys.AppmetricaApiKey);
    ReadKey(json, "appsflyer_dev_key", keys.AppsflyerDevKey);
    return keys;
}
} // namespace Hollin::Analytics
