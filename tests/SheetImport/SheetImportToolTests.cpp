/*
 * Runs the built import tool as a separate process on a temporary copy of the shipped sheets. A
 * first run must succeed and write its files; then one cell is spoiled and a second run must fail,
 * name the place and leave no output.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Support/TempFolder.h"
#include "Support/ToolRun.h"

namespace
{
// The tool the build runs, next to the data folder it writes.
const std::filesystem::path kTool =
    std::filesystem::path(COGFORT_DATA_DIR).parent_path() / "tools" / "sheet-import" / "sheet-import";

Testing::ToolRun RunTool(const std::filesystem::path& sheets, const std::filesystem::path& out)
{
    return Testing::RunTool(kTool, sheets, out);
}

// Changes the first occurrence only. The text must be present: otherwise find gives npos and
// replace throws, so a sheet that has changed fails the test instead of running it unspoiled.
void Replace(const std::filesystem::path& file, const std::string& from, const std::string& to)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    content.replace(content.find(from), from.size(), to);
    std::ofstream(file, std::ios::trunc) << content;
}
} // namespace

TEST(SheetImportToolTests, WritesEveryAssetAndFailsOnABadSheetWithItsPlace)
{
    ASSERT_TRUE(std::filesystem::exists(kTool)) << kTool;
    Testing::TempFolder folder;
    // Working on a copy keeps the edit below away from the real sheets.
    const auto sheets = folder.Path() / "sheets";
    std::filesystem::copy(std::filesystem::path(COGFORT_CONTENT_DIR) / "sheets", sheets);

    Testing::ToolRun ok = RunTool(sheets, folder.Path() / "data");
    EXPECT_EQ(ok.ExitCode, 0) << ok.Output;
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "data" / "Levels Meta.json"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "data" / "GearShopSlots.json"));

    Replace(sheets / "Enemy Units.tsv", "tank-2\t95", "tank-2\tninety");
    Testing::ToolRun bad = RunTool(sheets, folder.Path() / "bad");
    EXPECT_EQ(bad.ExitCode, 1);
    EXPECT_NE(bad.Output.find("sheet-import: error: sheet \"Enemy Units\", row 10, column B: health \"ninety\" is not "
                              "an integer"),
              std::string::npos)
        << bad.Output;
    // Not even the folder may exist, so a failed import can't be mistaken for a finished one.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "bad"));
}
