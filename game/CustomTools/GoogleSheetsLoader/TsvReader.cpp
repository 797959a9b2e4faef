/*
 * Turns tab-separated text into rows of cell texts in one forward pass. Parse gathers a cell,
 * closes it at a tab, and at a line feed closes the row through FinishRow. A quoted cell is read
 * whole in an inner loop, after which the main loop handles the separator behind it. ReadFile
 * loads the whole file and passes it to Parse.
 */
#include "CustomTools/GoogleSheetsLoader/TsvReader.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace CustomTools::GoogleSheetsLoader
{
namespace
{
void FinishRow(ValueRange& rows, ValueRow& row)
{
    while (!row.empty() && row.back().empty())
    {
        row.pop_back();
    }
    rows.push_back(std::move(row));
    // A moved-from vector has no promised content, so clear makes it ready for the next row.
    row.clear();
}
} // namespace

ValueRange TsvReader::Parse(std::string_view text)
{
    ValueRange rows;
    ValueRow row;
    std::string cell;
    size_t line = 1;
    size_t i = 0;
    bool rowOpen = false;
    while (i < text.size())
    {
        rowOpen = true;
        // A quote later in a cell is plain text, since the cell is no longer empty then.
        if (cell.empty() && text[i] == '"')
        {
            // An unclosed cell swallows the rest of the text, so the error names the line where it
            // opened.
            const size_t startLine = line;
            ++i;
            while (true)
            {
                if (i >= text.size())
                {
                    throw std::invalid_argument(fmt::format("line {}: a quoted cell is not closed", startLine));
                }
                if (text[i] == '"')
                {
                    if (i + 1 < text.size() && text[i + 1] == '"')
                    {
                        cell += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (text[i] == '\n')
                {
                    ++line;
                }
                cell += text[i++];
            }
            bool atEnd = i >= text.size() || text[i] == '\t' || text[i] == '\n' ||
                         (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
            if (!atEnd)
            {
                throw std::invalid_argument(fmt::format("line {}: text after the closing quote of a cell", line));
            }
            continue;
        }
        char c = text[i];
        if (c == '\t')
        {
            row.push_back(std::move(cell));
            cell.clear();
            ++i;
        }
        else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
        {
            ++i;
        }
        else if (c == '\n')
        {
            row.push_back(std::move(cell));
            cell.clear();
            FinishRow(rows, row);
            rowOpen = false;
            ++line;
            ++i;
        }
        else
        {
            cell += c;
            ++i;
        }
    }
    // Still open only when the text does not end in a line feed, so "a" gives one row with or
    // without a line feed after it.
    if (rowOpen)
    {
        row.push_back(std::move(cell));
        FinishRow(rows, row);
    }
    while (!rows.empty() && rows.back().empty())
    {
        rows.pop_back();
    }
    return rows;
}

ValueRange TsvReader::ReadFile(const std::filesystem::path& path)
{
    // Binary mode hands over carriage returns unchanged, so Parse alone decides about line ends.
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream content;
    content << file.rdbuf();
    return Parse(content.str());
}
} // namespace CustomTools::GoogleSheetsLoader
