#include "Hollin/Analytics/SdkProviders/DeviceIdentifier.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/Random/Random.h"
#include "engine/Storage/DataFolder.h"

namespace Hollin::Analytics
{
std::string DeviceIdentifier::Get()
{
    const auto folder = Engine::DataFolder::Root() / "analytics";
    const auto file = folder / "device_id";
    std::string id;
    if (std::ifstream in(file); in && std::getline(in, id) && !id.empty())
    {
        return id;
    }
    id = Engine::NewGuid();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream(file) << id << '\n';
    return id;
}
} // namespace Hollin::Analytics
