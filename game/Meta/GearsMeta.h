#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "CustomTools/GoogleSheetsLoader/ISheetsValueRangeParser.h"
#include "Meta/GearConfig.h"

namespace Meta
{
class MetaJson;

// The gear catalogue: every gear the board can offer, and the gear forms.
class GearsMeta final : public CustomTools::GoogleSheetsLoader::ISheetsValueRangeParser
{
public:
    [[nodiscard]] const std::vector<GearConfig>& Configs() const { return _configs; }
    [[nodiscard]] const std::vector<std::shared_ptr<const GearForm>>& Forms() const { return _forms; }
    // The first form whose id is exactly "Single"; throws std::out_of_range when there is none.
    [[nodiscard]] std::shared_ptr<const GearForm> GetSingleForm() const;

    // "Gears" or "Gear Form" (which must come first); any other name logs "Unknown Sheet: <name>".
    void Parse(std::string_view sheetName, const CustomTools::GoogleSheetsLoader::ValueRange& valueRange) override;

    // The highest level a gear can merge to.
    static constexpr int kMaxLevel = 4;

private:
    void WarnAboutMergeGaps() const;
    friend class MetaJson;

    void ParseForms(const CustomTools::GoogleSheetsLoader::ValueRange& valueRange);
    void ParseGears(const CustomTools::GoogleSheetsLoader::ValueRange& valueRange);

    std::vector<GearConfig> _configs;
    std::vector<std::shared_ptr<const GearForm>> _forms;
};
} // namespace Meta
