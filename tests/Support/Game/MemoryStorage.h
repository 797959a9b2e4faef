#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Hollin/DataSaving/DataStorage.h"
#include "Support/Game/MemoryDataProcessor.h"

namespace Testing
{
// The game's one-record storage over a save file held in memory, loaded as on a first start (a default record);
// Saves holds the text of every save.
template <class TRecord> class MemoryStorage final : public Hollin::DataSaving::DataStorage<TRecord>
{
public:
    MemoryStorage() : MemoryStorage(std::make_shared<MemoryDataProcessor>()) {}

private:
    explicit MemoryStorage(std::shared_ptr<MemoryDataProcessor> processor)
        : Hollin::DataSaving::DataStorage<TRecord>(processor), _processor(std::move(processor))
    {
        this->LoadAsync().Result();
    }

    std::shared_ptr<MemoryDataProcessor> _processor;

public:
    // The text of every save, oldest first.
    const std::vector<std::string>& Saves = _processor->Saves;
};
} // namespace Testing
