#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Progress/IListStore.h"
#include "Progress/SaveFileLayout.h"

namespace Testing
{
// A list store held in memory. Each save records the text the save file would get, so tests see both how often
// and what was written.
template <class TRecord> class RecordingListStore final : public Progress::IListStore<TRecord>
{
public:
    RecordingListStore() = default;
    explicit RecordingListStore(std::vector<std::shared_ptr<TRecord>> records) : _records(std::move(records)) {}

    [[nodiscard]] const std::vector<std::shared_ptr<TRecord>>& GetAll() const override { return _records; }
    void Add(std::shared_ptr<TRecord> record) override { _records.push_back(std::move(record)); }
    void Remove(const std::shared_ptr<TRecord>& record) override
    {
        auto it = std::ranges::find(_records, record);
        if (it != _records.end())
        {
            _records.erase(it);
        }
    }
    void RemoveAll() override { _records.clear(); }
    void Save() override { Saves.push_back(Text()); }

    // The file text of the records as they stand.
    [[nodiscard]] std::string Text() const
    {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& record : _records)
        {
            list.push_back(record->ToJson());
        }
        return Progress::SaveFileLayout::Write(list);
    }

    // Records as the file text would read back.
    [[nodiscard]] static std::shared_ptr<RecordingListStore> Read(const std::string& text)
    {
        std::vector<std::shared_ptr<TRecord>> records;
        for (const auto& item : Progress::SaveFileLayout::Read(text))
        {
            records.push_back(std::make_shared<TRecord>(TRecord::FromJson(item)));
        }
        return std::make_shared<RecordingListStore>(std::move(records));
    }

    std::vector<std::string> Saves;

private:
    std::vector<std::shared_ptr<TRecord>> _records;
};
} // namespace Testing
