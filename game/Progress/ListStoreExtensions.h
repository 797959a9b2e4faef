#pragma once

#include <memory>

#include "Progress/IListStore.h"

namespace Progress
{
class ListStoreExtensions
{
public:
    // The first record the predicate accepts, or null.
    template <class TRecord, class Predicate>
    [[nodiscard]] static std::shared_ptr<TRecord> Find(const IListStore<TRecord>& store, Predicate&& predicate)
    {
        for (const auto& record : store.GetAll())
        {
            if (predicate(*record))
            {
                return record;
            }
        }
        return nullptr;
    }
};
} // namespace Progress
