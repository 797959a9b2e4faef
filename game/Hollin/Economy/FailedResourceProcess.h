#pragma once

#include <string>
#include <utility>

#include "Hollin/Economy/ResourceProcessResult.h"

namespace Hollin::Economy
{
// A failed step: only its message; no lists and no data.
class FailedResourceProcess final : public ResourceProcessResult
{
public:
    explicit FailedResourceProcess(std::string message) : ResourceProcessResult({}, {}, {}, std::move(message), nullptr)
    {
    }

    [[nodiscard]] bool Success() const override { return false; }
};
} // namespace Hollin::Economy
