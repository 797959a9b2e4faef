#include "Hollin/Analytics/SdkProviders/DeviceIdentifier.h"

#include <cctype>
#include <exception>
#include <filesystem>

#include "engine/Log/Log.h"
#include "engine/Random/Random.h"
#include "engine/Storage/DataFolder.h"
#include "engine/Storage/SaveWriter.h"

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
    const auto file = Engine::DataFolder::Root() / "analytics" / "device_id";
    std::string id;
    try
    {
        // Read as the saves are: never through a link, never a huge file.
        if (auto text = Engine::SaveWriter::ReadText(file))
        {
            id = text->substr(0, text->find_first_of("\r\n"));
        }
    }
    catch (const std::exception& error)
    {
        Engine::Log::Warning(std::string("The device id cannot be read; a new one is made: ") + error.what());
    }
    if (IsWellFormed(id))
    {
        return id;
    }
    id = Engine::NewGuid();
    try
    {
        // Atomic, so a crash never leaves an empty id that would count the device again.
        Engine::SaveWriter::WriteFileAtomically(file, id + '\n');
    }
    catch (const std::exception& error)
    {
        Engine::Log::Warning(std::string("The device id cannot be saved: ") + error.what());
    }
    return id;
}
} // namespace Hollin::Analytics
