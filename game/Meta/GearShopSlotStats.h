#pragma once

#include <string_view>
#include <vector>

#include "CustomTools/GoogleSheetsLoader/ISheetsValueRangeParser.h"
#include "Meta/GearShopSlot.h"

namespace Meta
{
class MetaJson;

// Which reward types each offer slot may show, and how likely each is.
class GearShopSlotStats final : public CustomTools::GoogleSheetsLoader::ISheetsValueRangeParser
{
public:
    [[nodiscard]] const std::vector<GearShopSlot>& Slots() const { return _slots; }
    // The first slot with that index; throws std::out_of_range when there is none.
    [[nodiscard]] const GearShopSlot& GetSlot(int index) const;

    // Rows 0 and 1 are headers; slot b owns columns 2b (reward type) and 2b+1 (weight). A missing weight cell is
    // 1, an unreadable one 0. The sheet name is not consulted.
    void Parse(std::string_view sheetName, const CustomTools::GoogleSheetsLoader::ValueRange& valueRange) override;

private:
    friend class MetaJson;

    std::vector<GearShopSlot> _slots;
};
} // namespace Meta
