#include "Hollin/Analytics/SdkProviders/DeviceIdentifier.h"

#include <exception>
#include <filesystem>

#include "engine/Log/Log.h"
#include "engine/Random/Random.h"
#include "engine/Storage/DataFolder.h"
#include "engine/Storage/SaveWriter.h"

namespace Hollin::Analytics
{
std::string DeviceIdentifier::Get()
{
    const auto file = Engine::DataFolder::Root() / "analytics" / "device_id";
    std::string id;
    try
    {
        // Read as the saves are: never through a link, never a huge file.
        if (auto text = Engine::SaveWriter::ReadText(file))
        {
            id = text->substr(0, text->find('\n'));
        }
    }
    catch (const std::exception& error)
    {
        Engine::Log::Warning(std::string("The device id cannot be read; a new one is made: ") + error.what());
    }
    if (!id.empty())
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
