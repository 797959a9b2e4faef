#pragma once

#include <string_view>
#include <vector>

#include "CustomTools/GoogleSheetsLoader/ISheetsValueRangeParser.h"
#include "Meta/TalentMeta.h"

namespace Meta
{
class MetaJson;

class TalentsMeta final : public CustomTools::GoogleSheetsLoader::ISheetsValueRangeParser
{
public:
    [[nodiscard]] const std::vector<TalentMeta>& Talents() const { return _talents; }

    // The sheet name is not consulted. The first row of an id fixes its name, rarity and value type. A rarity or
    // value type that names no member (also a number no member has) throws std::invalid_argument.
    void Parse(std::string_view sheetName, const CustomTools::GoogleSheetsLoader::ValueRange& valueRange) override;

private:
    friend class MetaJson;

    std::vector<TalentMeta> _talents;
};
} // namespace Meta
