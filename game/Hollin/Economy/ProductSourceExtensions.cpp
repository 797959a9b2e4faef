/*
 * Derives a source with extra data by merging maps and building a new ProductSource, so the given
 * source object isn't reassigned.
 */
#include "Hollin/Economy/ProductSourceExtensions.h"

#include <string>

#include <fmt/format.h>

#include "Hollin/Economy/ProductSourceConstants.h"

namespace Hollin::Economy
{
ProductSource ProductSourceExtensions::AddAdditionalData(const ProductSource& source, const AdditionalDataPtr& data)
{
    return ProductSource(source, Utils::DictionaryExtensions::MergeWith(source.AdditionalData, data));
}

ProductSource ProductSourceExtensions::AddLevel(const ProductSource& source, int level)
{
    // The level goes in as text, not as a number: 5 is stored as "5".
    auto data = std::make_shared<Utils::ObjectDictionary>(Utils::ObjectDictionary::object());
    (*data)[std::string(ProductSourceConstants::ParamLevel)] = fmt::format("{}", level);
    return AddAdditionalData(source, data);
}
} // namespace Hollin::Economy
