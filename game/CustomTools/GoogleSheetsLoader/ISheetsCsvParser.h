#pragma once

#include <string_view>

namespace CustomTools::GoogleSheetsLoader
{
// A table asset that fills itself from a whole tab given as one text.
class ISheetsCsvParser
{
public:
    virtual ~ISheetsCsvParser() = default;
    virtual void Parse(std::string_view csv) = 0;
};
} // namespace CustomTools::GoogleSheetsLoader
