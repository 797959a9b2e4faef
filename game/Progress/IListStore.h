#pragma once

#include <memory>
#include <vector>

namespace Progress
{
// A saved list of records (one save file). Records are held by pointer: a record is changed in place and saved
// with the whole list, and removal goes by identity.
template <class TRecord> class IListStore
{
public:
    virtual ~IListStore() = default;
    [[nodiscard]] virtual const std::vector<std::shared_ptr<TRecord>>& GetAll() const = 0;
    virtual void Add(std::shared_ptr<TRecord> record) = 0;
    virtual void Remove(const std::shared_ptr<TRecord>& record) = 0;
    virtual void RemoveAll() = 0;
    // Starts writing the whole list; the caller does not wait for it.
    virtual void Save() = 0;
};
} // namespace Progress
