#pragma once

#include <string_view>

#include "CustomTools/GoogleSheetsLoader/ValueRange.h"

namespace CustomTools::GoogleSheetsLoader
{
// A table asset that fills itself from one spreadsheet tab.
class ISheetsValueRangeParser
{
public:
    virtual ~ISheetsValueRangeParser() = default;
    virtual void Parse(std::string_view sheetName, const ValueRange& valueRange) = 0;
};
} // namespace CustomTools::GoogleSheetsLoader
