#include "Hollin/Economy/UnitUnlockParser.h"

#include <memory>

#include "Hollin/Economy/AsciiText.h"
#include "Hollin/Economy/UnitUnlock.h"

namespace Hollin::Economy
{
bool UnitUnlockParser::TryParse(const KeyValue& kvp, ProductList& products) const
{
    products.clear();
    if (AsciiText::ToLower(kvp.first) != Key)
    {
        return false;
    }
    products.push_back(std::make_shared<UnitUnlock>(kvp.second));
    return true;
}
} // namespace Hollin::Economy
