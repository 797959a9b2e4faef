/*
 * Builds the message of an import error from the tab, the place and the reason, leaving out a row
 * or column that is negative.
 */
#include "CustomTools/GoogleSheetsLoader/SheetImportError.h"

#include <fmt/format.h>

namespace CustomTools::GoogleSheetsLoader
{
namespace
{
std::string Describe(const std::string& tab, int row, int column, const std::string& message)
{
    std::string where = fmt::format("sheet \"{}\"", tab);
    if (row >= 0)
    {
        where += fmt::format(", row {}", row + 1);
    }
    if (column >= 0)
    {
        where += fmt::format(", column {}", SheetImportError::ColumnName(column));
    }
    return where + ": " + message;
}
} // namespace

// The base is built before the members, so Describe reads tab before it is moved into _tab.
SheetImportError::SheetImportError(std::string tab, int row, int column, const std::string& message)
    : std::runtime_error(Describe(tab, row, column, message)), _tab(std::move(tab)), _row(row), _column(column)
{
}

std::string SheetImportError::ColumnName(int column)
{
    std::string name;
    int n = column + 1;
    while (n > 0)
    {
        // The letters have no zero, hence the n - 1. Column 27 starts with n = 28: 27 % 26 is 1,
        // giving B; n becomes 1, which puts A in front: "AB".
        int rem = (n - 1) % 26;
        name.insert(name.begin(), static_cast<char>('A' + rem));
        n = (n - 1) / 26;
    }
    return name;
}
} // namespace CustomTools::GoogleSheetsLoader
