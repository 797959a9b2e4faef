/*
 * Reads a table in which neighbouring column pairs describe the offer slots, and looks slots up by
 * index. Parsing takes one pair at a time and walks down its rows.
 */
#include "Meta/GearShopSlotStats.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Hollin/Utils/NumberParsing.h"

namespace Meta
{
const GearShopSlot& GearShopSlotStats::GetSlot(int index) const
{
    for (const auto& slot : _slots)
    {
        if (slot.Index == index)
        {
            return slot;
        }
    }
    throw std::out_of_range("Sequence contains no matching element");
}

void GearShopSlotStats::Parse(std::string_view /*sheetName*/,
                              const CustomTools::GoogleSheetsLoader::ValueRange& valueRange)
{
    using Hollin::Utils::NumberParsing;
    // Cleared before the size checks, so a table without data rows leaves no slots at all.
    _slots.clear();
    if (valueRange.size() < 3)
    {
        return;
    }
    size_t width = 0;
    for (const auto& row : valueRange)
    {
        // Rows may differ in length; the longest one decides how many slots there are.
        width = std::max(width, row.size());
    }
    if (width < 2)
    {
        return;
    }
    // An odd last column is ignored: a width of 5 gives slots 0 and 1.
    for (size_t b = 0; b < width / 2; ++b)
    {
        GearShopSlot slot(static_cast<int>(b));
        for (size_t r = 2; r < valueRange.size(); ++r)
        {
            const auto& row = valueRange[r];
            if (row.size() <= 2 * b || NumberParsing::TrimBlanks(row[2 * b]).empty())
            {
                continue;
            }
            float weight = 1.0f;
            if (row.size() > 2 * b + 1)
            {
                // An unreadable weight is not an error here: it is 0, which the weighted pick never chooses.
                std::string text = row[2 * b + 1];
                // Accepts a decimal comma, so "0,5" is read as 0.5.
                std::ranges::replace(text, ',', '.');
                if (!NumberParsing::TryParseFloat(text, weight))
                {
                    weight = 0.0f;
                }
            }
            slot.AddReward(WeightableReward(row[2 * b], weight));
        }
        // Stored even without rewards, so GetSlot still finds its index.
        _slots.push_back(std::move(slot));
    }
}
} // namespace Meta
