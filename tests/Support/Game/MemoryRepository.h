#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Hollin/DataSaving/Repository.h"
#include "Support/Game/MemoryDataProcessor.h"

namespace Testing
{
// The game's repository over a save file held in memory: records load and save through the real serializer, and
// Saves holds the text of every save.
template <class TRecord> class MemoryRepository final : public Hollin::DataSaving::Repository<TRecord>
{
public:
    MemoryRepository() : MemoryRepository(std::make_shared<MemoryDataProcessor>()) {}
    explicit MemoryRepository(const std::vector<std::shared_ptr<TRecord>>& records) : MemoryRepository()
    {
        for (const auto& record : records)
        {
            this->Add(record);
        }
    }

    // The records a save file with this text loads as; a text that does not read throws.
    [[nodiscard]] static std::shared_ptr<MemoryRepository> Read(std::string text)
    {
        auto repository = std::shared_ptr<MemoryRepository>(
            new MemoryRepository(std::make_shared<MemoryDataProcessor>(std::move(text))));
        repository->LoadAsync().Result();
        return repository;
    }

private:
    explicit MemoryRepository(std::shared_ptr<MemoryDataProcessor> processor)
        : Hollin::DataSaving::Repository<TRecord>(processor), _processor(std::move(processor))
    {
    }

    std::shared_ptr<MemoryDataProcessor> _processor;

public:
    // The text of every save, oldest first.
    const std::vector<std::string>& Saves = _processor->Saves;
};
} // namespace Testing
