/*
 * The success form of an economy response, holding only the optional additional data, which is
 * null when the operation has nothing to pass on.
 */
#pragma once

#include <memory>
#include <utility>

#include "Hollin/Economy/IEconomyResponse.h"

namespace Hollin::Economy
{
class CompletedEconomyResponse final : public IEconomyResponse
{
public:
    explicit CompletedEconomyResponse(AdditionalDataPtr additionalData = nullptr)
        : _additionalData(std::move(additionalData))
    {
    }

    [[nodiscard]] bool Success() const override { return true; }
    [[nodiscard]] AdditionalDataPtr AdditionalData() const override { return _additionalData; }

    // Returns the base pointer type, so Engine::FromResult can wrap it as a task of ResponsePtr
    // without a cast.
    [[nodiscard]] static ResponsePtr Make(AdditionalDataPtr additionalData = nullptr)
    {
        return std::make_shared<CompletedEconomyResponse>(std::move(additionalData));
    }

private:
    AdditionalDataPtr _additionalData;
};
} // namespace Hollin::Economy
