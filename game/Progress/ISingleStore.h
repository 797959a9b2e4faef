#pragma once

namespace Progress
{
// One saved record (one save file).
template <class TRecord> class ISingleStore
{
public:
    virtual ~ISingleStore() = default;
    [[nodiscard]] virtual TRecord& Data() = 0;
    virtual void Set(TRecord record) = 0;
    // Starts writing the record; the caller does not wait for it.
    virtual void Save() = 0;
};
} // namespace Progress
