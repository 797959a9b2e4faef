/*
 * Reads a flat row of cells as caps, kind first and amount second, in row order; an empty row
 * gives no caps.
 */
#include "Meta/CapParser.h"

#include <stdexcept>
#include <string>

#include "Hollin/Utils/ParseHelper.h"

namespace Meta
{
std::vector<CapSettings> CapParser::ParseSettings(const CustomTools::GoogleSheetsLoader::ValueRow& line)
{
    std::vector<CapSettings> caps;
    // With three cells, i = 2 asks at() for cell 3 and throws, so line[i] is read only for a
    // complete pair.
    for (size_t i = 0; i < line.size(); i += 2)
    {
        // The amount is read before the kind.
        int amount = Hollin::Utils::ParseHelper::ParseInt(line.at(i + 1));
        caps.emplace_back(ConvertCapToEnum(line[i]), amount);
    }
    return caps;
}

CurrencyCap CapParser::ConvertCapToEnum(std::string_view text)
{
    if (text == "soft")
    {
        return CurrencyCap::Soft;
    }
    if (text == "hard")
    {
        return CurrencyCap::Hard;
    }
    throw std::logic_error("cap for " + std::string(text) + " is not implemented");
}
} // namespace Meta
