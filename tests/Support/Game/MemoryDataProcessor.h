#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Hollin/DataSaving/IDataProcessor.h"

namespace Testing
{
// A wrapped save file held in memory: a load reads the text it holds, and every save records the text the file
// would get, so tests see how often and what was written. A text that does not read throws, so a broken fixture
// fails instead of loading as a first start.
class MemoryDataProcessor final : public Hollin::DataSaving::IDataProcessor
{
public:
    MemoryDataProcessor() = default;
    explicit MemoryDataProcessor(std::string text) : _text(std::move(text)) {}

    [[nodiscard]] const std::string& Key() const override { return _key; }
    void Remove() override { _text.reset(); }

    std::vector<std::string> Saves;

protected:
    [[nodiscard]] bool WrapData() const override { return true; }
    Engine::Task<Hollin::DataSaving::LoadingResult<std::string>> LoadJson() override
    {
        return Engine::FromResult(
            Hollin::DataSaving::LoadingResult<std::string>(_text.has_value(), _text.value_or("")));
    }
    void ProcessDataSaving(std::string json) override
    {
        Saves.push_back(json);
        _text = std::move(json);
    }
    Engine::Task<> ProcessDataSavingAsync(std::string json) override
    {
        ProcessDataSaving(std::move(json));
        return Engine::CompletedTask();
    }
    void OnMalformed(const std::string& typeName, const std::string& message) override
    {
        throw std::invalid_argument("The memory file of " + typeName + " does not read: " + message);
    }

private:
    std::string _key = "Memory";
    std::optional<std::string> _text;
};
} // namespace Testing
