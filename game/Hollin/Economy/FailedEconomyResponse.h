/*
 * Stands for a manager's refusal or failure: no success and no data, with Make returning it
 * already typed as the interface pointer.
 */
#pragma once

#include <memory>

#include "Hollin/Economy/IEconomyResponse.h"

namespace Hollin::Economy
{
class FailedEconomyResponse final : public IEconomyResponse
{
public:
    [[nodiscard]] bool Success() const override { return false; }
    [[nodiscard]] AdditionalDataPtr AdditionalData() const override { return nullptr; }

    [[nodiscard]] static ResponsePtr Make() { return std::make_shared<FailedEconomyResponse>(); }
};
} // namespace Hollin::Economy
