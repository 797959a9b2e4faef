/*
 * Builds sources whose AdditionalData is non-null at construction, because both constructors pass
 * the map through OrEmpty.
 */
#include "Hollin/Economy/ProductSource.h"

#include <utility>

namespace Hollin::Economy
{
namespace
{
AdditionalDataPtr OrEmpty(AdditionalDataPtr data)
{
    // The fallback is a new dictionary on each call, so sources built without data don't share
    // one.
    return data != nullptr ? std::move(data)
                           : std::make_shared<Utils::ObjectDictionary>(Utils::ObjectDictionary::object());
}
} // namespace

ProductSource::ProductSource(std::string name, std::string placement, AdditionalDataPtr additionalData)
    : Name(std::move(name)), Placement(std::move(placement)), AdditionalData(OrEmpty(std::move(additionalData)))
{
}

ProductSource::ProductSource(const ProductSource& other, AdditionalDataPtr additionalData)
    : Name(other.Name), Placement(other.Placement), AdditionalData(OrEmpty(std::move(additionalData)))
{
}
} // namespace Hollin::Economy
