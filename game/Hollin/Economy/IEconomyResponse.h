#pragma once

#include <memory>

#include "Hollin/Utils/Array/DictionaryExtensions.h"

namespace Hollin::Economy
{
// Extra analytics data of an economy step; null when there is none.
using AdditionalDataPtr = std::shared_ptr<Utils::ObjectDictionary>;

// The answer of one product manager for one product.
class IEconomyResponse
{
public:
    virtual ~IEconomyResponse() = default;

    [[nodiscard]] virtual bool Success() const = 0;
    [[nodiscard]] virtual AdditionalDataPtr AdditionalData() const = 0;
};

using ResponsePtr = std::shared_ptr<IEconomyResponse>;
} // namespace Hollin::Economy
