#include "Hollin/Analytics/SdkProviders/AnalyticsFileSink.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/Log/Log.h"
#include "engine/Storage/DataFolder.h"

namespace Hollin::Analytics
{
void AnalyticsFileSink::Append(const nlohmann::ordered_json& line)
{
    _lines.push_back(line);
    const auto folder = Engine::DataFolder::Root() / "analytics";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream file(folder / _fileName, std::ios::app | std::ios::binary);
    if (file)
    {
        file << line.dump() << '\n';
    }
    if ((!file || error) && !_failureReported)
    {
        _failureReported = true;
        Engine::Log::Warning("Analytics file " + (folder / _fileName).string() + " cannot be written");
    }
}
} // namespace Hollin::Analytics
