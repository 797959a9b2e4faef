/*
 * Runs the real sheet-import program as a child process on a copy of the project's sheets and
 * checks its exit code, its output and the files it writes. One test covers a good run first and
 * then the same sheets with one damaged cell.
 */
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "Support/TempFolder.h"

namespace
{
// The tool the build runs, next to the data folder it writes.
const std::filesystem::path kTool =
    std::filesystem::path(COGFORT_DATA_DIR).parent_path() / "tools" / "sheet-import" / "sheet-import";

struct RunResult
{
    // Stays -1 if the program could not be started or did not end by a normal exit, so it can't
    // pass for one of the codes 0 and 1 the test expects.
    int ExitCode = -1;
    std::string Output;
};

RunResult RunTool(const std::filesystem::path& sheets, const std::filesystem::path& out)
{
    // The quotes keep paths with spaces whole. The pipe carries standard output only, so "2>&1"
    // sends the error messages down it too.
    std::string command = "\"" + kTool.string() + "\" \"" + sheets.string() + "\" \"" + out.string() + "\" 2>&1";
    RunResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
    {
        return result;
    }
    std::array<char, 256> buffer{};
    // A line longer than the buffer comes in several pieces, which the appending joins again.
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
    {
        result.Output += buffer.data();
    }
    int status = ::pclose(pipe);
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Changes the first match only. The text must occur in the file: if it doesn't, replace throws
// std::out_of_range.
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
    const auto sheets = folder.Path() / "sheets";
    // Works on a copy, so that damaging a cell later does not touch the project's own sheets.
    std::filesystem::copy(std::filesystem::path(COGFORT_CONTENT_DIR) / "sheets", sheets);

    RunResult ok = RunTool(sheets, folder.Path() / "data");
    EXPECT_EQ(ok.ExitCode, 0) << ok.Output;
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "data" / "Levels Meta.json"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "data" / "GearShopSlots.json"));

    Replace(sheets / "Enemy Units.tsv", "tank-2\t95", "tank-2\tninety");
    RunResult bad = RunTool(sheets, folder.Path() / "bad");
    EXPECT_EQ(bad.ExitCode, 1);
    EXPECT_NE(bad.Output.find("sheet-import: error: sheet \"Enemy Units\", row 10, column B: health \"ninety\" is not "
                              "an integer"),
              std::string::npos)
        << bad.Output;
    // A failed import must not leave an output folder behind, not even a partly filled one.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "bad"));
}
