/*
 * Turns one key and value pair into a RandUnitCards product when the key matches.
 */
#include "Hollin/Economy/RandUnitCardsParser.h"

#include <memory>

#include "Hollin/Economy/AsciiText.h"
#include "Hollin/Economy/RandUnitCards.h"
#include "Hollin/Utils/ParseHelper.h"

namespace Hollin::Economy
{
bool RandUnitCardsParser::TryParse(const KeyValue& kvp, ProductList& products) const
{
    // Cleared before the key test, so a refused pair also leaves the list empty.
    products.clear();
    if (AsciiText::ToLower(kvp.first) != Key)
    {
        return false;
    }
    products.push_back(std::make_shared<RandUnitCards>(Utils::ParseHelper::ParseInt(kvp.second)));
    return true;
}
} // namespace Hollin::Economy
