/*
 * Keeps a saved list in memory as shared pointers and moves it to and from a data processor as one
 * array. Add and Remove change only the memory, so SaveAsync has to follow for a change to last;
 * LoadAsync replaces the whole list.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "Hollin/DataSaving/IDataProcessor.h"
#include "Hollin/DataSaving/IRepository.h"

namespace Hollin::DataSaving
{
template <class T> class Repository : public IRepository<T>
{
public:
    explicit Repository(std::shared_ptr<IDataProcessor> dataProcessor) : _dataProcessor(std::move(dataProcessor)) {}

    [[nodiscard]] const std::vector<std::shared_ptr<T>>& GetAll() const override { return _data; }
    [[nodiscard]] int ItemsCount() const override { return static_cast<int>(_data.size()); }

    bool Add(std::shared_ptr<T> item) override
    {
        _data.push_back(std::move(item));
        return true;
    }

    bool Remove(const std::shared_ptr<T>& item) override
    {
        auto it = std::find(_data.begin(), _data.end(), item);
        if (it == _data.end())
        {
            return false;
        }
        _data.erase(it);
        return true;
    }

    bool Find(const std::function<bool(const T&)>& predicate, std::shared_ptr<T>& result) const override
    {
        for (const auto& item : _data)
        {
            if (item && predicate(*item))
            {
                result = item;
                return true;
            }
        }
        // A miss clears the caller's pointer, so an earlier result does not linger.
        result = nullptr;
        return false;
    }

    Engine::Task<> LoadAsync() override { return Load(this); }

    // The whole list as it is now.
    Engine::Task<> SaveAsync() override
    {
        auto items = IDataProcessor::Json::array();
        for (const auto& item : _data)
        {
            // Writes the item itself, not the pointer, so every held pointer must be set.
            items.push_back(*item);
        }
        return _dataProcessor->SaveAsync(items);
    }

private:
    // Holds a bare pointer across the wait, so the repository must outlive the load.
    static Engine::Task<> Load(Repository* self)
    {
        auto loading = self->_dataProcessor->template Load<std::vector<T>>();
        LoadingResult<std::shared_ptr<std::vector<T>>> result = co_await loading;
        // Cleared only once the load is done, and also when nothing was read; items added while it
        // was running are dropped.
        self->_data.clear();
        if (result.IsLoaded)
        {
            for (auto& item : *result.Data)
            {
                // Each load makes new objects, so a pointer taken before it no longer matches in
                // Remove.
                self->_data.push_back(std::make_shared<T>(std::move(item)));
            }
        }
    }

    std::shared_ptr<IDataProcessor> _dataProcessor;
    std::vector<std::shared_ptr<T>> _data;
};
} // namespace Hollin::DataSaving
