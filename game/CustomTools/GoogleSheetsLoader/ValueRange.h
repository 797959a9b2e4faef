#pragma once

#include <string>
#include <vector>

namespace CustomTools::GoogleSheetsLoader
{
// One tab of a spreadsheet: a list of rows, each a list of cell texts. Rows may be of different lengths.
using ValueRow = std::vector<std::string>;
using ValueRange = std::vector<ValueRow>;
} // namespace CustomTools::GoogleSheetsLoader
