#include "Hollin/Analytics/SdkProviders/DeviceIdentifier.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/Random/Random.h"
#include "engine/Storage/DataFolder.h"

namespace Hollin::Analytics
{
bool DeviceIdentifier::IsWellFormed(std::string_view id)
{
    // 8-4-4-4-12 hexadecimal digits, as NewGuid writes them.
    constexpr size_t kLength = 36;
    if (id.size() != kLength)
    {
        return false;
    }
    for (size_t i = 0; i < id.size(); ++i)
    {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? id[i] != '-' : std::isxdigit(static_cast<unsigned char>(id[i])) == 0)
        {
            return false;
        }
    }
    return true;
}

std::string DeviceIdentifier::Get()
{
    const auto folder = Engine::DataFolder::Root() / "analytics";
    const auto file = folder / "device_id";
    // Only the first line's first bytes are looked at: an edited or foreign file is never read whole.
    std::string id(40, '\0');
    if (std::ifstream in(file, std::ios::binary); in)
    {
        in.read(id.data(), static_cast<std::streamsize>(id.size()));
        id.resize(static_cast<size_t>(in.gcount()));
        id = id.substr(0, id.find_first_of("\r\n"));
        if (IsWellFormed(id))
        {
            return id;
        }
    }
    id = Engine::NewGuid();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream(file) << id << '\n';
    return id;
}
} // namespace Hollin::Analytics
