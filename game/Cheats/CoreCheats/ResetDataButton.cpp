#include "Cheats/CoreCheats/ResetDataButton.h"

#include <exception>
#include <filesystem>

#include "engine/Core/Runtime.h"
#include "engine/Log/Log.h"
#include "engine/Prefs/PlayerPrefs.h"
#include "engine/Storage/DataFolder.h"
#include "engine/Storage/SaveWriter.h"

namespace Cheats::CoreCheats
{
void ResetDataButton::EraseAllData(Engine::SaveWriter& saveWriter)
{
    Engine::PlayerPrefs::Shared().DeleteAll();
    // Writes still queued would bring saves back after the erase.
    saveWriter.Flush();
    // The data folder refuses any path outside itself, so a link or ".." in the saves cannot reach further.
    try
    {
        std::filesystem::path saves = Engine::DataFolder::SaveRoot();
        for (const auto& file : Engine::DataFolder::GetFiles(saves))
        {
            Engine::DataFolder::DeleteFile(file);
        }
        for (const auto& folder : Engine::DataFolder::GetDirectories(saves))
        {
            Engine::DataFolder::DeleteDirectory(folder);
        }
    }
    catch (const std::exception& exception)
    {
        Engine::Log::Error(exception.what());
    }
}

void ResetDataButton::OnClicked()
{
    EraseAllData(*_saveWriter);
    _runtime->Quit();
}
} // namespace Cheats::CoreCheats
