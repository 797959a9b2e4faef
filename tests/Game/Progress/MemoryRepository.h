/*
 * Stands in for a file-backed repository in tests, keeping its items in a vector in the order they
 * were added. Changes touch only that vector; SaveAsync then appends the full text to Saves. Load
 * and save return finished tasks, so tests can read results without waiting.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Hollin/DataSaving/IRepository.h"
#include "engine/Async/Task.h"

namespace Testing
{
// A repository held in memory. Each save records the text the save file would get ({"Data": [...]}, two-space
// indent), so tests see both how often and what was written.
template <class T> class MemoryRepository final : public Hollin::DataSaving::IRepository<T>
{
public:
    using Item = typename Hollin::DataSaving::IRepository<T>::Item;

    MemoryRepository() = default;
    explicit MemoryRepository(std::vector<Item> items) : _items(std::move(items)) {}

    [[nodiscard]] const std::vector<Item>& GetAll() const override { return _items; }
    [[nodiscard]] int ItemsCount() const override { return static_cast<int>(_items.size()); }
    bool Add(Item item) override
    {
        _items.push_back(std::move(item));
        return true;
    }
    // Items are compared as pointers, so a different object with equal content is not removed.
    // Only the first match goes.
    bool Remove(const Item& item) override
    {
        for (auto it = _items.begin(); it != _items.end(); ++it)
        {
            if (*it == item)
            {
                _items.erase(it);
                return true;
            }
        }
        return false;
    }
    // Gives the first match in stored order. On a miss result is set to null, so an earlier value
    // does not survive.
    bool Find(const std::function<bool(const T&)>& predicate, Item& result) const override
    {
        for (const auto& item : _items)
        {
            if (predicate(*item))
            {
                result = item;
                return true;
            }
        }
        result = nullptr;
        return false;
    }
    [[nodiscard]] Engine::Task<void> LoadAsync() override { return Engine::CompletedTask(); }
    [[nodiscard]] Engine::Task<void> SaveAsync() override
    {
        Saves.push_back(Text());
        return Engine::CompletedTask();
    }

    // The file text of the items as they stand.
    [[nodiscard]] std::string Text() const
    {
        // Starting from an explicit array makes an empty repository write [] instead of null.
        nlohmann::ordered_json data = nlohmann::ordered_json::array();
        for (const auto& item : _items)
        {
            // Uses the record's own to_json and dereferences the item, so null items must not be
            // stored.
            data.push_back(*item);
        }
        nlohmann::ordered_json file = nlohmann::ordered_json::object();
        file["Data"] = data;
        return file.dump(2);
    }

    std::vector<std::string> Saves;

private:
    std::vector<Item> _items;
};
} // namespace Testing
