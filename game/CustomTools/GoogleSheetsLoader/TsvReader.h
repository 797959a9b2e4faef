#pragma once

#include <filesystem>
#include <string_view>

#include "CustomTools/GoogleSheetsLoader/ValueRange.h"

namespace CustomTools::GoogleSheetsLoader
{
// Reads a spreadsheet tab saved as tab-separated text. Rows end at line feeds (a carriage return before one is
// dropped), cells at tabs. A cell that starts with a double quote is quoted: it runs to the next lone quote, may
// hold tabs and line feeds, and writes a quote as two. Trailing empty cells of a row and trailing empty rows are
// dropped, as the spreadsheet's own export of a range does; an empty line in between is a row without cells.
class TsvReader
{
public:
    // Throws std::invalid_argument for an unterminated quoted cell or text after a closing quote.
    [[nodiscard]] static ValueRange Parse(std::string_view text);
    // Throws std::runtime_error when the file cannot be read.
    [[nodiscard]] static ValueRange ReadFile(const std::filesystem::path& path);
};
} // namespace CustomTools::GoogleSheetsLoader
