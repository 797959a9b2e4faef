#pragma once

#include <filesystem>
#include <string>

#include "Hollin/DataSaving/IDataProcessor.h"

namespace Engine
{
class SaveWriter;
}

namespace Hollin::DataSaving
{
// One save file: <data folder>/JsonSaves/<collection>/<key>.json, written through the given save writer (a
// temporary file renamed over the old one, in order per file).
class JsonDataProcessor : public IDataProcessor
{
public:
    // Creates the collection's folder at once; a folder that cannot be made throws.
    JsonDataProcessor(Engine::SaveWriter& writer, std::string collection, std::string key, bool wrapData);

    [[nodiscard]] const std::string& Key() const override { return _key; }
    [[nodiscard]] const std::string& Collection() const { return _collection; }
    [[nodiscard]] const std::filesystem::path& DataPath() const { return _dataPath; }
    // Deletes the file; a missing file is no error.
    void Remove() override;

protected:
    [[nodiscard]] bool WrapData() const override { return _wrapData; }
    Engine::Task<LoadingResult<std::string>> LoadJson() override;
    void ProcessDataSaving(std::string json) override;
    Engine::Task<> ProcessDataSavingAsync(std::string json) override;
    void OnMalformed(const std::string& typeName, const std::string& message) override;

private:
    Engine::SaveWriter& _writer;
    std::string _collection;
    std::string _key;
    bool _wrapData;
    std::filesystem::path _directoryPath;
    std::filesystem::path _dataPath;
};
} // namespace Hollin::DataSaving
