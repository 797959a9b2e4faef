#pragma once

#include <memory>
#include <string_view>

#include "CustomTools/GoogleSheetsLoader/ISheetsValueRangeParser.h"
#include "Meta/ILevelsMeta.h"

namespace Meta
{
class LevelsMeta final : public ILevelsMeta, public CustomTools::GoogleSheetsLoader::ISheetsValueRangeParser
{
public:
    [[nodiscard]] const LevelList& Levels() const override { return _levels; }

    // Levels are edited as the designers lay them out (the level-sheet loader reads them block by block), so the
    // sheet entry point does nothing.
    void Parse(std::string_view sheetName, const CustomTools::GoogleSheetsLoader::ValueRange& valueRange) override;

    void SetLevels(LevelList levels) { _levels = std::move(levels); }
    // By Base().Number ascending; equal numbers keep their order.
    void SortLevels();

    // An independent copy (new level, wave and product objects), as handed out by the install.
    [[nodiscard]] std::shared_ptr<LevelsMeta> Clone() const;

private:
    LevelList _levels;
};
} // namespace Meta
