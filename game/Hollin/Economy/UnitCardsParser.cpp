#include "Hollin/Economy/UnitCardsParser.h"

#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Hollin/Economy/AsciiText.h"
#include "Hollin/Economy/EconomyJsonFixer.h"
#include "Hollin/Economy/UnitCards.h"
#include "Hollin/Utils/NumberParsing.h"
#include "Hollin/Utils/ParseHelper.h"

namespace Hollin::Economy
{
bool UnitCardsParser::TryParse(const KeyValue& kvp, ProductList& products) const
{
    products.clear();
    if (AsciiText::ToLower(kvp.first) != Key)
    {
        return false;
    }

    int32_t amount = 0;
    if (Utils::NumberParsing::TryParseInt32(kvp.second, amount) == Utils::NumberParsing::Result::Ok)
    {
        products.push_back(std::make_shared<UnitCards>(std::string(), amount));
        return true;
    }

    // Not an integer: it must be an array of card objects; anything else is the JSON reader's error.
    nlohmann::ordered_json cards = nlohmann::ordered_json::parse(kvp.second);
    if (!cards.is_array())
    {
        throw std::invalid_argument("Unit cards must be an integer or an array: " + kvp.second);
    }
    for (const auto& card : cards)
    {
        if (!card.is_object())
        {
            throw std::invalid_argument("A unit card entry must be an object: " + card.dump());
        }
        std::string id;
        if (auto it = card.find("id"); it != card.end() && !it->is_null())
        {
            id = EconomyJsonFixer::TextForm(*it);
        }
        int cardAmount = 0;
        if (auto it = card.find("amount"); it != card.end() && !it->is_null())
        {
            cardAmount = Utils::ParseHelper::ParseInt(EconomyJsonFixer::TextForm(*it));
        }
        products.push_back(std::make_shared<UnitCards>(std::move(id), cardAmount));
    }
    return true;
}
} // namespace Hollin::Economy
