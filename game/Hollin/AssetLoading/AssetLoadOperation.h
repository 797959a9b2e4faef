#pragma once

#include <memory>
#include <typeinfo>

#include "engine/Async/Task.h"

namespace Hollin::AssetLoading
{
// One running or finished load of an asset: completes on a later frame with the asset and its type, or fails.
struct AssetLoadOperation
{
    Engine::Task<> Completion;
    std::shared_ptr<void> Result;
    const std::type_info* ResultType = &typeid(void);

    [[nodiscard]] bool IsDone() const { return Completion.IsCompleted(); }
};
} // namespace Hollin::AssetLoading
