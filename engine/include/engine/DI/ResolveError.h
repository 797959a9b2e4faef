#pragma once

#include <stdexcept>

namespace Engine::DI
{
// Thrown when a container cannot produce what was asked: no binding, several where one was expected, a cycle, or
// a disposed container.
class ResolveError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
} // namespace Engine::DI
