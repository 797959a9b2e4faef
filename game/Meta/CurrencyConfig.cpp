/*
 * Builds the currency table from sheet rows, one currency per row.
 */
#include "Meta/CurrencyConfig.h"

#include "Hollin/Utils/ParseHelper.h"
#include "Meta/CapParser.h"

namespace Meta
{
using Hollin::Utils::ParseHelper;

void CurrencyConfig::Parse(std::string_view /*sheetName*/,
                           const CustomTools::GoogleSheetsLoader::ValueRange& valueRange)
{
    // Filled aside and moved in at the end, so a row that throws leaves the earlier table in
    // place.
    std::vector<CurrencyMeta> configs;
    for (size_t i = 1; i < valueRange.size(); ++i)
    {
        const auto& row = valueRange[i];
        CustomTools::GoogleSheetsLoader::ValueRow caps;
        // Keeps begin() + 4 inside the row, since at() checks the shorter rows only afterwards.
        if (row.size() > 4)
        {
            caps.assign(row.begin() + 4, row.end());
        }
        RestorationData restoration(ParseHelper::ParseInt(row.at(2)), ParseHelper::ParseInt(row.at(3)));
        configs.emplace_back(row.at(0), ParseHelper::ParseInt(row.at(1)), restoration, CapParser::ParseSettings(caps),
                             0);
    }
    _currencyConfigs = std::move(configs);
}
} // namespace Meta
