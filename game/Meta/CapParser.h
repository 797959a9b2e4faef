#pragma once

#include <string_view>
#include <vector>

#include "CustomTools/GoogleSheetsLoader/ValueRange.h"
#include "Meta/CapSettings.h"

namespace Meta
{
class CapParser
{
public:
    // Pairs of cells (kind, amount); an odd count throws an index error.
    [[nodiscard]] static std::vector<CapSettings> ParseSettings(const CustomTools::GoogleSheetsLoader::ValueRow& line);
    // Exactly "soft" or "hard"; anything else throws std::logic_error "cap for <text> is not implemented".
    [[nodiscard]] static CurrencyCap ConvertCapToEnum(std::string_view text);
};
} // namespace Meta
