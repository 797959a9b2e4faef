/*
 * Joins cells and rows into one text, the tab form calling the row form for each row. The rows {a,
 * b} and {c} become "a,b," and "c," with a line feed between them.
 */
#include "CustomTools/GoogleSheetsLoader/RuntimeValueRangeExtensions.h"

namespace CustomTools::GoogleSheetsLoader
{
std::string RuntimeValueRangeExtensions::ToCsv(const ValueRow& line)
{
    std::string text;
    for (const auto& cell : line)
    {
        text += cell;
        text += ',';
    }
    return text;
}

std::string RuntimeValueRangeExtensions::ToCsv(const ValueRange& valueRange)
{
    std::string text;
    for (size_t i = 0; i < valueRange.size(); ++i)
    {
        if (i > 0)
        {
            text += '\n';
        }
        text += ToCsv(valueRange[i]);
    }
    return text;
}
} // namespace CustomTools::GoogleSheetsLoader
