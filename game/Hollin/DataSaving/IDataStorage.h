#pragma once

#include "engine/Async/Task.h"

namespace Hollin::DataSaving
{
// A saved record read once at start-up and written whole on every save.
class IDataStorage
{
public:
    virtual ~IDataStorage() = default;
    virtual Engine::Task<> LoadAsync() = 0;
    virtual Engine::Task<> SaveAsync() = 0;
};
} // namespace Hollin::DataSaving
