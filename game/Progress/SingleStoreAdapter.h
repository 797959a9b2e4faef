#pragma once

#include <memory>
#include <utility>

#include "Hollin/DataSaving/DataStorage.h"
#include "Progress/ISingleStore.h"

namespace Progress
{
// A saved record of the progress services, kept in a data-saving storage (one JSON file). Used after the load,
// which leaves a new default record when there was nothing to read.
template <class TRecord> class SingleStoreAdapter final : public ISingleStore<TRecord>
{
public:
    explicit SingleStoreAdapter(std::shared_ptr<Hollin::DataSaving::DataStorage<TRecord>> storage)
        : _storage(std::move(storage))
    {
    }

    [[nodiscard]] TRecord& Data() override
    {
        EnsureRecord();
        return *_storage->Data();
    }
    void Set(TRecord record) override { _storage->SetData(std::make_shared<TRecord>(std::move(record))); }
    void Save() override
    {
        EnsureRecord();
        _storage->SaveAsync().Forget();
    }

private:
    void EnsureRecord()
    {
        if (!_storage->Data())
        {
            _storage->SetData(std::make_shared<TRecord>());
        }
    }

    std::shared_ptr<Hollin::DataSaving::DataStorage<TRecord>> _storage;
};
} // namespace Progress
