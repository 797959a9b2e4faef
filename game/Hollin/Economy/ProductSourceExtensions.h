#pragma once

#include "Hollin/Economy/ProductSource.h"

namespace Hollin::Economy
{
class ProductSourceExtensions
{
public:
    // Same name and placement; the source's entries win over data's on a repeated key.
    [[nodiscard]] static ProductSource AddAdditionalData(const ProductSource& source, const AdditionalDataPtr& data);
    // Adds {"newSkillLevel": level as decimal text}.
    [[nodiscard]] static ProductSource AddLevel(const ProductSource& source, int level);
};
} // namespace Hollin::Economy
