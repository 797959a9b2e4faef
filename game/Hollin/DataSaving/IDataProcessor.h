#pragma once

#include <string>

#include "Hollin/DataSaving/IDataLoader.h"
#include "Hollin/DataSaving/IDataSaver.h"

namespace Hollin::DataSaving
{
// Reads and writes one saved value under its key.
class IDataProcessor : public IDataLoader, public IDataSaver
{
public:
    using Json = nlohmann::ordered_json;

    [[nodiscard]] virtual const std::string& Key() const = 0;
    virtual void Remove() = 0;
};
} // namespace Hollin::DataSaving
