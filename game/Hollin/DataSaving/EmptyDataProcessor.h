/*
 * Takes the place of a real medium by reporting no text on load and dropping the text on save, so
 * the storages on top of it run unchanged.
 */
#pragma once

#include "Hollin/DataSaving/IDataProcessor.h"

namespace Hollin::DataSaving
{
// Stores nothing: every load is a first start.
class EmptyDataProcessor : public IDataProcessor
{
public:
    [[nodiscard]] const std::string& Key() const override { return _key; }
    void Remove() override {}

protected:
    [[nodiscard]] bool WrapData() const override { return false; }
    Engine::Task<LoadingResult<std::string>> LoadJson() override
    {
        // False ends IDataLoader's Load before any parsing, so OnMalformed is not called and
        // DataStorage falls back to a new value.
        return Engine::FromResult(LoadingResult<std::string>(false, ""));
    }
    void ProcessDataSaving(std::string /*json*/) override {}
    Engine::Task<> ProcessDataSavingAsync(std::string /*json*/) override { return Engine::CompletedTask(); }
    void OnMalformed(const std::string& /*typeName*/, const std::string& /*message*/) override {}

private:
    std::string _key = "Empty";
};
} // namespace Hollin::DataSaving
