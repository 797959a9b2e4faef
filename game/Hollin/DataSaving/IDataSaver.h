#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Async/Task.h"
#include "engine/Storage/SaveJson.h"

namespace Hollin::DataSaving
{
// Writes one saved value. Values are serialised on the calling thread, so a save writes the record as it was when
// asked; the medium only moves the finished text.
class IDataSaver
{
public:
    using Json = nlohmann::ordered_json;

    virtual ~IDataSaver() = default;

    template <class T> void Save(const T& data) { ProcessDataSaving(Serialize(data)); }
    template <class T> Engine::Task<> SaveAsync(const T& data) { return ProcessDataSavingAsync(Serialize(data)); }

protected:
    // Whether the value is written in a {"Data": ...} envelope.
    [[nodiscard]] virtual bool WrapData() const = 0;
    virtual void ProcessDataSaving(std::string json) = 0;
    virtual Engine::Task<> ProcessDataSavingAsync(std::string json) = 0;

private:
    template <class T> [[nodiscard]] std::string Serialize(const T& data) const
    {
        Json value = data;
        return WrapData() ? Engine::SaveJson::WriteWrapped(value) : Engine::SaveJson::Write(value);
    }
};
} // namespace Hollin::DataSaving
