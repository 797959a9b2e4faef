#pragma once

#include <memory>
#include <stdexcept>

#include "Hollin/DataSaving/IDataProcessor.h"
#include "Hollin/DataSaving/IDataStorage.h"
#include "engine/DI/TypeNames.h"

namespace Hollin::DataSaving
{
// One saved value of type T; empty until loaded, then a new T when there was nothing to read.
template <class T> class DataStorage : public IDataStorage
{
public:
    explicit DataStorage(std::shared_ptr<IDataProcessor> dataProcessor) : _dataProcessor(std::move(dataProcessor)) {}

    [[nodiscard]] const std::shared_ptr<T>& Data() const { return _data; }
    // Saves nothing.
    void SetData(std::shared_ptr<T> data) { _data = std::move(data); }

    Engine::Task<> LoadAsync() override { return Load(this); }

    Engine::Task<> SaveAsync() override
    {
        if (!_data)
        {
            throw std::logic_error("Saving " + Engine::DI::TypeName<T>() + " before it was loaded");
        }
        return _dataProcessor->SaveAsync(*_data);
    }

    // Sets the value and starts saving it.
    void Update(std::shared_ptr<T> data)
    {
        _data = std::move(data);
        SaveAsync().Forget();
    }

private:
    static Engine::Task<> Load(DataStorage* self)
    {
        auto loading = self->_dataProcessor->template Load<T>();
        LoadingResult<std::shared_ptr<T>> result = co_await loading;
        self->_data = result.IsLoaded ? result.Data : std::make_shared<T>();
    }

    std::shared_ptr<IDataProcessor> _dataProcessor;
    std::shared_ptr<T> _data;
};
} // namespace Hollin::DataSaving
