/*
 * Passes the text through the fixer into a JSON object and offers each entry to the parsers in
 * turn until one takes it. The products are collected in the order of the entries, and one entry
 * may yield several.
 */
#include "Hollin/Economy/EconomyParser.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Hollin/Economy/CurrencyParser.h"
#include "Hollin/Economy/EconomyJsonFixer.h"
#include "Hollin/Economy/GridCellsRewardParser.h"
#include "Hollin/Economy/RandUnitCardsParser.h"
#include "Hollin/Economy/UnitCardsParser.h"
#include "Hollin/Economy/UnitUnlockParser.h"
#include "engine/Log/Log.h"

namespace Hollin::Economy
{
const std::vector<std::unique_ptr<IProductParser>>& EconomyParser::Parsers()
{
    // Built on the first call and shared by later ones. A lambda fills the list because an
    // initializer list would have to copy the unique_ptrs, which cannot be copied.
    static const std::vector<std::unique_ptr<IProductParser>> parsers = []
    {
        std::vector<std::unique_ptr<IProductParser>> list;
        list.push_back(std::make_unique<CurrencyParser>());
        list.push_back(std::make_unique<RandUnitCardsParser>());
        list.push_back(std::make_unique<UnitUnlockParser>());
        list.push_back(std::make_unique<UnitCardsParser>());
        list.push_back(std::make_unique<GridCellsRewardParser>());
        return list;
    }();
    return parsers;
}

ProductList EconomyParser::Parse(std::string_view text)
{
    ProductList result;
    // Empty or blank text is wrapped into {} by the fixer and so gives an empty list.
    nlohmann::ordered_json root = nlohmann::ordered_json::parse(EconomyJsonFixer::FixJson(text));
    if (!root.is_object())
    {
        throw std::invalid_argument("An economy string must be an object: " + std::string(text));
    }
    for (const auto& [key, value] : root.items())
    {
        // The parsers see text only: soft:100 is parsed as the number 100 and handed on as "soft"
        // and "100".
        IProductParser::KeyValue kvp{key, EconomyJsonFixer::TextForm(value)};
        bool parsed = false;
        ProductList products;
        for (const auto& parser : Parsers())
        {
            if (parser->TryParse(kvp, products))
            {
                result.insert(result.end(), products.begin(), products.end());
                parsed = true;
                break;
            }
        }
        if (!parsed)
        {
            Engine::Log::Error("Failed To parse: " + kvp.first + ":" + kvp.second);
        }
    }
    return result;
}
} // namespace Hollin::Economy
