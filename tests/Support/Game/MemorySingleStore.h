#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Progress/ISingleStore.h"
#include "Progress/SaveFileLayout.h"

namespace Testing
{
// A one-record store held in memory; each save records the text its save file would get.
template <class TRecord> class MemorySingleStore final : public Progress::ISingleStore<TRecord>
{
public:
    [[nodiscard]] TRecord& Data() override { return _record; }
    void Set(TRecord record) override { _record = std::move(record); }
    void Save() override { Saves.push_back(Progress::SaveFileLayout::Write(_record.ToJson())); }

    std::vector<std::string> Saves;

private:
    TRecord _record;
};
} // namespace Testing
