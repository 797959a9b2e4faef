/*
 * Checks the reading of tab-separated text into rows and the writing of comma-separated text and
 * error locations.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "CustomTools/GoogleSheetsLoader/RuntimeValueRangeExtensions.h"
#include "CustomTools/GoogleSheetsLoader/SheetImportError.h"
#include "CustomTools/GoogleSheetsLoader/TsvReader.h"

using namespace CustomTools::GoogleSheetsLoader;

TEST(TsvReaderTests, QuotedCellsAndTrailingCells)
{
    // Empty cells at the end of a row and blank lines at the end of the text are dropped, but a
    // blank line between rows stays as an empty row, hence 3 rows. Quotes that don't open the
    // cell, as in k:"v", are plain text.
    ValueRange rows = TsvReader::Parse("a\tb\t\t\r\n\n\"x\ty\"\t\"line1\nline2\"\t\"say \"\"hi\"\"\"\tk:\"v\"\n\n\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (ValueRow{"a", "b"}));
    EXPECT_TRUE(rows[1].empty());
    EXPECT_EQ(rows[2], (ValueRow{"x\ty", "line1\nline2", "say \"hi\"", "k:\"v\""}));
    EXPECT_EQ(TsvReader::Parse("\tx").at(0), (ValueRow{"", "x"}));
    EXPECT_TRUE(TsvReader::Parse("").empty());
    EXPECT_THROW((void)TsvReader::Parse("\"open\tcell"), std::invalid_argument);
    EXPECT_THROW((void)TsvReader::Parse("\"closed\"x\ty"), std::invalid_argument);
}

TEST(TsvReaderTests, CsvTextFormsAndColumnNames)
{
    EXPECT_EQ(RuntimeValueRangeExtensions::ToCsv(ValueRow{}), "");
    EXPECT_EQ(RuntimeValueRangeExtensions::ToCsv(ValueRange{{"a"}, {"b"}}), "a,\nb,");
    EXPECT_EQ(SheetImportError::ColumnName(0), "A");
    EXPECT_EQ(SheetImportError::ColumnName(25), "Z");
    EXPECT_EQ(SheetImportError::ColumnName(26), "AA");
    // Row and column are zero-based in the constructor: 4 prints as row 5 and 3 as column D.
    EXPECT_STREQ(SheetImportError("Gears", 4, 3, "bad").what(), "sheet \"Gears\", row 5, column D: bad");
}
