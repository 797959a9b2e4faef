#pragma once

#include <stdexcept>

namespace Engine
{
// Thrown by awaiting work that was cancelled.
class OperationCanceledException : public std::runtime_error
{
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};
} // namespace Engine
