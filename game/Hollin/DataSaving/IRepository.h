#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Hollin/DataSaving/IDataStorage.h"

namespace Hollin::DataSaving
{
// A saved list of records. Records are shared objects that their owners change in place; equality is identity.
template <class T> class IRepository : public IDataStorage
{
public:
    using Item = std::shared_ptr<T>;

    // The held list itself: later changes show through it.
    [[nodiscard]] virtual const std::vector<Item>& GetAll() const = 0;
    [[nodiscard]] virtual int ItemsCount() const = 0;
    // Appends (also a record already held); does not save.
    virtual bool Add(Item item) = 0;
    // Removes that very record; false when it is not held. Does not save.
    virtual bool Remove(const Item& item) = 0;
    // The first record the predicate accepts; false and a null result when none does.
    virtual bool Find(const std::function<bool(const T&)>& predicate, Item& result) const = 0;
};
} // namespace Hollin::DataSaving
