#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Hollin/DataSaving/IRepository.h"
#include "Progress/IListStore.h"

namespace Progress
{
// A saved list of the progress services, kept in a data-saving repository (one JSON file).
template <class TRecord> class ListStoreAdapter final : public IListStore<TRecord>
{
public:
    explicit ListStoreAdapter(std::shared_ptr<Hollin::DataSaving::IRepository<TRecord>> repository)
        : _repository(std::move(repository))
    {
    }

    [[nodiscard]] const std::vector<std::shared_ptr<TRecord>>& GetAll() const override { return _repository->GetAll(); }
    void Add(std::shared_ptr<TRecord> record) override { _repository->Add(std::move(record)); }
    void Remove(const std::shared_ptr<TRecord>& record) override { _repository->Remove(record); }
    void RemoveAll() override
    {
        // A copy: removing goes through the held list itself.
        const std::vector<std::shared_ptr<TRecord>> all = _repository->GetAll();
        for (const auto& record : all)
        {
            _repository->Remove(record);
        }
    }
    void Save() override { _repository->SaveAsync().Forget(); }

private:
    std::shared_ptr<Hollin::DataSaving::IRepository<TRecord>> _repository;
};
} // namespace Progress
