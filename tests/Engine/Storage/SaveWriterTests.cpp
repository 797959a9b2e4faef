#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "Support/TempFolder.h"
#include "engine/Storage/DataFolder.h"
#include "engine/Storage/SaveWriter.h"

namespace Engine::Tests
{
using Testing::TempFolder;

class SaveWriterTests : public Testing::RuntimeFixture
{
protected:
    void TearDown() override
    {
        Writer.Flush();
        Writer.SetBeforeRenameHook(nullptr);
        RuntimeFixture::TearDown();
    }

    void Finish(const Task<void>& task)
    {
        Writer.Flush();
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 10));
    }

    TempFolder Folder;
    std::filesystem::path File = Folder.Path() / "JsonSaves" / "status" / "Wallet.json";
    SaveWriter Writer;
};

TEST_F(SaveWriterTests, WritesInOrderAndReportsOnTheMainThreadLater)
{
    std::vector<Task<void>> saves;
    for (int i = 0; i < 50; ++i)
    {
        saves.push_back(Writer.WriteAsync(File, "{\"n\": " + std::to_string(i) + "}"));
    }
    Writer.Flush();
    EXPECT_FALSE(saves.back().IsCompleted());
    Finish(saves.back());
    for (const auto& save : saves)
    {
        EXPECT_TRUE(save.IsCompletedSuccessfully());
    }
    EXPECT_EQ(TempFolder::ReadText(File), "{\"n\": 49}");
    EXPECT_FALSE(std::filesystem::exists(File.string() + ".tmp"));
}

TEST_F(SaveWriterTests, AnInterruptedSaveLeavesTheOldFileWhole)
{
    Finish(Writer.WriteAsync(File, "old"));
    Writer.SetBeforeRenameHook([](const std::filesystem::path&) { throw std::runtime_error("power cut"); });
    auto save = Writer.WriteAsync(File, "new and longer");
    Finish(save);
    EXPECT_TRUE(save.IsFaulted());
    EXPECT_EQ(TempFolder::ReadText(File), "old");
    EXPECT_TRUE(Log->Contains(LogLevel::Error, "Failed to save " + File.string() + ": power cut"));

    Writer.SetBeforeRenameHook(nullptr);
    Finish(Writer.WriteAsync(File, "recovered"));
    EXPECT_EQ(TempFolder::ReadText(File), "recovered");
}

TEST_F(SaveWriterTests, FailuresAreLoggedAndFaultTheTask)
{
    TempFolder::WriteText(Folder.Path() / "blocker", "a file where a folder should be");
    auto save = Writer.WriteAsync(Folder.Path() / "blocker" / "x.json", "{}");
    Finish(save);
    EXPECT_TRUE(save.IsFaulted());
    EXPECT_EQ(Log->Count(LogLevel::Error), 1u);
}

TEST_F(SaveWriterTests, AMalformedFileIsCopiedAsideBeforeItIsOverwritten)
{
    TempFolder::WriteText(File, "{\"Data\": {\"coins\": 9");
    Writer.SetAsideMalformed(File);
    Finish(Writer.WriteAsync(File, "fresh"));
    EXPECT_EQ(TempFolder::ReadText(File.string() + ".corrupt"), "{\"Data\": {\"coins\": 9");
    EXPECT_EQ(TempFolder::ReadText(File), "fresh");

    // A second bad file does not replace the first copy.
    TempFolder::WriteText(File, "also bad");
    Writer.SetAsideMalformed(File);
    Finish(Writer.WriteAsync(File, "fresh again"));
    EXPECT_EQ(TempFolder::ReadText(File.string() + ".corrupt"), "{\"Data\": {\"coins\": 9");
    EXPECT_EQ(TempFolder::ReadText(File.string() + ".corrupt.1"), "also bad");

    Writer.SetAsideMalformed(Folder.Path() / "missing.json");
    Writer.Flush();
    EXPECT_EQ(Log->Count(LogLevel::Error), 0u);
}

TEST(SaveWriterNoRuntimeTests, WritesAtOnceWithoutARuntime)
{
    TempFolder folder;
    SaveWriter writer;
    auto save = writer.WriteAsync(folder.Path() / "a.json", "{}");
    EXPECT_TRUE(save.IsCompletedSuccessfully());
    EXPECT_EQ(SaveWriter::ReadText(folder.Path() / "a.json"), "{}");
    EXPECT_EQ(SaveWriter::ReadText(folder.Path() / "b.json"), std::nullopt);
}

TEST(DataFolderTests, DefaultRootFollowsXdgThenHome)
{
    struct Case
    {
        const char* Xdg;
        const char* Home;
        std::string Expected;
    };
    const Case cases[] = {
        {"/data", "/home/p", "/data/cogfort"},
        {"", "/home/p", "/home/p/.local/share/cogfort"},
        {nullptr, "/home/p", "/home/p/.local/share/cogfort"},
        {"relative", "/home/p", "/home/p/.local/share/cogfort"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(DataFolder::DefaultRoot(c.Xdg, c.Home).string(), c.Expected);
    }
}

TEST(DataFolderTests, OverrideNamesTheSaveFilesAndDeleteStaysInsideIt)
{
    TempFolder folder;
    DataFolder::SetRoot(folder.Path());
    EXPECT_EQ(DataFolder::SaveFile("status", "User Settings"),
              folder.Path() / "JsonSaves" / "status" / "User Settings.json");
    TempFolder::WriteText(DataFolder::SaveFile("progress", "Units"), "{}");
    TempFolder::WriteText(folder.Path() / "prefs.json", "{}");
    EXPECT_TRUE(DataFolder::DeleteSaves());
    EXPECT_FALSE(std::filesystem::exists(DataFolder::SaveRoot()));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "prefs.json"));
    DataFolder::SetRoot({});
}
} // namespace Engine::Tests

namespace Engine::Tests
{
TEST(SaveWriterLifetimeTests, WritersAndRuntimesMayEndInEitherOrder)
{
    Testing::TempFolder folder;
    Log::SetConsoleEnabled(false);
    {
        Runtime runtime;
        {
            SaveWriter first;
            SaveWriter second;
            first.WriteAsync(folder.Path() / "a.json", "a").Forget();
            second.WriteAsync(folder.Path() / "b.json", "b").Forget();
        }
        SaveWriter third;
        auto pending = third.WriteAsync(folder.Path() / "c.json", "c");
        third.Flush();
        runtime.StepUntil([&] { return pending.IsCompleted(); }, 100);
        EXPECT_TRUE(pending.IsCompletedSuccessfully());
        third.WriteAsync(folder.Path() / "d.json", "d").Forget();
    }
    for (const char* name : {"a.json", "b.json", "c.json", "d.json"})
    {
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / name)) << name;
    }
    Log::SetConsoleEnabled(true);
}
} // namespace Engine::Tests
