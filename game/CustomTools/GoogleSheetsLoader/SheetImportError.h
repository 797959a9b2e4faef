#pragma once

#include <stdexcept>
#include <string>

namespace CustomTools::GoogleSheetsLoader
{
// A balance sheet that cannot become a data asset, with the place in the spreadsheet that is wrong.
class SheetImportError : public std::runtime_error
{
public:
    // row and column count from 0 as in the tab's cells; -1 when the problem has no single row or column.
    SheetImportError(std::string tab, int row, int column, const std::string& message);

    [[nodiscard]] const std::string& Tab() const { return _tab; }
    [[nodiscard]] int Row() const { return _row; }
    [[nodiscard]] int Column() const { return _column; }

    // "A", "B", ... "Z", "AA", ... as the spreadsheet names columns.
    [[nodiscard]] static std::string ColumnName(int column);

private:
    std::string _tab;
    int _row;
    int _column;
};
} // namespace CustomTools::GoogleSheetsLoader
