#pragma once

#include <exception>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/Async/Task.h"

namespace Engine
{
enum class AssetStatus
{
    Loading,
    Succeeded,
    Failed,
};

namespace Detail
{
// One load of one key, shared by every handle to it.
struct AssetOperation
{
    std::string Key;
    AssetStatus Status = AssetStatus::Loading;
    std::shared_ptr<void> Result;
    std::type_index ResultType = typeid(void);
    std::exception_ptr Error;
    Task<void> Done;
};
} // namespace Detail

// The handle of a catalog load: done flag, status, the loaded object (of a dynamic type) and an awaitable.
class AssetHandle
{
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<Detail::AssetOperation> operation) : _operation(std::move(operation)) {}

    [[nodiscard]] bool IsValid() const { return _operation != nullptr; }
    [[nodiscard]] const std::string& Key() const { return _operation->Key; }
    [[nodiscard]] AssetStatus Status() const { return _operation->Status; }
    [[nodiscard]] bool IsDone() const { return _operation->Status != AssetStatus::Loading; }
    [[nodiscard]] const std::shared_ptr<void>& Result() const { return _operation->Result; }
    [[nodiscard]] std::type_index ResultType() const { return _operation->ResultType; }
    [[nodiscard]] std::exception_ptr Error() const { return _operation->Error; }
    // The result when it is exactly a T, else nullptr.
    template <class T> [[nodiscard]] std::shared_ptr<T> ResultAs() const
    {
        if (!_operation || _operation->ResultType != std::type_index(typeid(T)))
        {
            return nullptr;
        }
        return std::static_pointer_cast<T>(_operation->Result);
    }
    // Completes when the load ends; faulted when it failed.
    [[nodiscard]] const Task<void>& Completion() const { return _operation->Done; }
    [[nodiscard]] bool SameOperation(const AssetHandle& other) const { return _operation == other._operation; }

private:
    std::shared_ptr<Detail::AssetOperation> _operation;
};
} // namespace Engine
