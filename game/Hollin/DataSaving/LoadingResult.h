#pragma once

#include <utility>

namespace Hollin::DataSaving
{
// The outcome of a load: whether a value was read, and the value (the type's default when not).
template <class T> struct LoadingResult
{
    LoadingResult(bool isLoaded, T data) : IsLoaded(isLoaded), Data(std::move(data)) {}

    bool IsLoaded;
    T Data;
};
} // namespace Hollin::DataSaving
