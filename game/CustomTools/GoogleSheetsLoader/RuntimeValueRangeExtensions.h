#pragma once

#include <string>

#include "CustomTools/GoogleSheetsLoader/ValueRange.h"

namespace CustomTools::GoogleSheetsLoader
{
// Debug text forms of a tab. No quoting: cells holding commas or line feeds come out ambiguous.
class RuntimeValueRangeExtensions
{
public:
    // Every cell followed by one comma.
    [[nodiscard]] static std::string ToCsv(const ValueRow& line);
    // The rows joined by line feeds, none after the last.
    [[nodiscard]] static std::string ToCsv(const ValueRange& valueRange);
};
} // namespace CustomTools::GoogleSheetsLoader
