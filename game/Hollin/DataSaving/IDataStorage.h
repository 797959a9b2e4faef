#pragma once

#include "engine/Async/Task.h"

namespace Hollin::DataSaving
{
// A saved record: read once at start-up, written whole on every save.
class IDataStorage
{
public:
    virtual ~IDataStorage() = default;

    [[nodiscard]] virtual Engine::Task<void> LoadAsync() = 0;
    // Starts writing the record as it stands now; callers usually do not wait for it.
    [[nodiscard]] virtual Engine::Task<void> SaveAsync() = 0;
};
} // namespace Hollin::DataSaving
