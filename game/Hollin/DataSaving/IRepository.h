#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Hollin/DataSaving/IDataStorage.h"

namespace Hollin::DataSaving
{
// A saved list. Items are held by pointer: an item is changed in place, and removal goes by identity.
template <class T> class IRepository : public IDataStorage
{
public:
    // The held list itself: later changes show through.
    [[nodiscard]] virtual const std::vector<std::shared_ptr<T>>& GetAll() const = 0;
    [[nodiscard]] virtual int ItemsCount() const = 0;
    // Appends, also an item already held; saves nothing.
    virtual bool Add(std::shared_ptr<T> item) = 0;
    // Removes the first held item that is this one; saves nothing.
    virtual bool Remove(const std::shared_ptr<T>& item) = 0;
    virtual bool Find(const std::function<bool(const T&)>& predicate, std::shared_ptr<T>& result) const = 0;
};
} // namespace Hollin::DataSaving
