/*
 * Lists and deletes real files, folders and symbolic links through DataFolder, and checks that
 * paths leading out of the root are refused with nothing lost. The root is static state shared by
 * the whole process, so the fixture sets it for each test and resets it afterwards.
 */
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/TempFolder.h"
#include "engine/Storage/DataFolder.h"

using Engine::DataFolder;
namespace fs = std::filesystem;

namespace
{
// A data folder inside a temporary folder, with a neighbour outside it that must never be touched.
class DataFolderEntriesTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Root = Temp.Path() / "data";
        Outside = Temp.Path() / "outside";
        Testing::TempFolder::WriteText(Outside / "keep.txt", "keep");
        Testing::TempFolder::WriteText(Root / "JsonSaves" / "a.json", "{}");
        Testing::TempFolder::WriteText(Root / "JsonSaves" / "Units" / "b.json", "{}");
        Testing::TempFolder::WriteText(Root / "prefs.json", "{}");
        // Set last, when the tree is complete; the calls under test take their limits from this
        // root.
        DataFolder::SetRoot(Root);
    }
    void TearDown() override { DataFolder::SetRoot({}); }

    Testing::TempFolder Temp;
    fs::path Root;
    fs::path Outside;
};

TEST_F(DataFolderEntriesTests, ListsAndDeletesInsideTheFolder)
{
    fs::path saves = DataFolder::SaveRoot();
    fs::create_directory_symlink(Outside, saves / "link");
    EXPECT_EQ(DataFolder::GetFiles(saves), (std::vector<fs::path>{saves / "a.json", saves / "link"}))
        << "a link is listed with the files";
    // Listing is not recursive, so b.json inside Units appears in neither list.
    EXPECT_EQ(DataFolder::GetDirectories(saves), std::vector<fs::path>{saves / "Units"});

    DataFolder::DeleteFile(saves / "link");
    DataFolder::DeleteFile(saves / "a.json");
    // Units still holds b.json, so the folder is removed together with its contents.
    DataFolder::DeleteDirectory(saves / "Units");
    EXPECT_TRUE(fs::is_empty(saves));
    EXPECT_TRUE(fs::exists(Outside / "keep.txt")) << "the link went, not what it pointed at";
    EXPECT_THROW(DataFolder::DeleteFile(saves / "a.json"), fs::filesystem_error) << "already gone";
    EXPECT_THROW((void)DataFolder::GetFiles(Root / "Missing"), fs::filesystem_error);
}

TEST_F(DataFolderEntriesTests, RefusesEveryPathThatReachesOutside)
{
    fs::create_directory_symlink(Outside, Root / "JsonSaves" / "escape");
    // Covers a direct outside path, one through "..", one through a link, three spellings of the
    // root itself, and folders above it. The last entry begins with the same characters as the
    // root, so comparing paths as plain text would wrongly accept it: "/t/data-sibling/x" starts
    // with "/t/data".
    const std::vector<fs::path> outside = {
        Outside / "keep.txt",
        Root / ".." / "outside" / "keep.txt",
        Root / "JsonSaves" / "escape" / "keep.txt",
        Root,
        Root / ".",
        Root / "JsonSaves" / "..",
        Temp.Path(),
        "/",
        fs::path(Root.string() + "-sibling") / "x",
    };
    for (const fs::path& path : outside)
    {
        SCOPED_TRACE(path.string());
        EXPECT_THROW(DataFolder::DeleteFile(path), std::runtime_error);
        EXPECT_THROW(DataFolder::DeleteDirectory(path), std::runtime_error);
    }
    EXPECT_THROW((void)DataFolder::GetFiles(Outside), std::runtime_error);
    // An exception alone does not prove that nothing was deleted first, so the files are checked
    // too.
    EXPECT_TRUE(fs::exists(Outside / "keep.txt"));
    EXPECT_TRUE(fs::exists(Root / "prefs.json"));
}
} // namespace
