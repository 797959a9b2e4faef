#include "Hollin/DataSaving/JsonDataProcessor.h"

#include <fmt/format.h>

#include "engine/Log/StackTrace.h"
#include "engine/Storage/DataFolder.h"
#include "engine/Storage/SaveWriter.h"

namespace Hollin::DataSaving
{
namespace
{
// Collections and keys are constants of the game; a name that could leave the save folder is refused outright.
void RequireSafeName(const std::string& name)
{
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
    {
        throw std::invalid_argument("Not a save file name: " + name);
    }
}
} // namespace

JsonDataProcessor::JsonDataProcessor(Engine::SaveWriter& writer, std::string collection, std::string key, bool wrapData)
    : _writer(writer), _collection(std::move(collection)), _key(std::move(key)), _wrapData(wrapData)
{
    RequireSafeName(_collection);
    RequireSafeName(_key);
    _directoryPath = Engine::DataFolder::SaveRoot() / _collection;
    try
    {
        Engine::DataFolder::CreateFolders(_directoryPath);
    }
    catch (const Engine::DataFolder::LinkRefused& error)
    {
        // The game still starts: this record loads as on a first start and its saves fail, each logged, while
        // nothing outside the data folder is read or written.
        Engine::Log::Error(error.what());
    }
    _dataPath = Engine::DataFolder::SaveFile(_collection, _key);
}

void JsonDataProcessor::Remove()
{
    std::error_code error;
    std::filesystem::remove(_dataPath, error);
}

Engine::Task<LoadingResult<std::string>> JsonDataProcessor::LoadJson()
{
    try
    {
        auto text = Engine::SaveWriter::ReadText(_dataPath);
        if (!text)
        {
            return Engine::FromResult(LoadingResult<std::string>(false, ""));
        }
        return Engine::FromResult(LoadingResult<std::string>(true, std::move(*text)));
    }
    catch (...)
    {
        return Engine::Task<LoadingResult<std::string>>::FromException(std::current_exception());
    }
}

void JsonDataProcessor::ProcessDataSaving(std::string json)
{
    Engine::SaveWriter::WriteFileAtomically(_dataPath, json);
}

Engine::Task<> JsonDataProcessor::ProcessDataSavingAsync(std::string json)
{
    return _writer.WriteAsync(_dataPath, std::move(json));
}

void JsonDataProcessor::OnMalformed(const std::string& typeName, const std::string& message)
{
    Engine::Log::Error(fmt::format("Error when loading Type: {0}. \nMessage {1}. \nStackTrace {2}", typeName, message,
                                   Engine::StackTrace::Capture()));
    _writer.SetAsideMalformed(_dataPath);
}
} // namespace Hollin::DataSaving
