/*
 * Writes saves to real temporary folders and checks order, failure handling, set-aside copies and
 * the treatment of links. WriteAsync queues text for a worker; Flush waits for the disk work, and
 * with a runtime present the task completes only when a later frame is stepped. A hook that runs
 * just before the rename lets tests hold the worker or make a save fail at its most delicate
 * point. The DataFolder tests at the end change a static root and reset it when done.
 */
#include <filesystem>
#include <future>
#include <iterator>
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
        // Drains the queue first, while the hook the writes call and the runtime they report to
        // still exist.
        Writer.Flush();
        Writer.SetBeforeRenameHook(nullptr);
        RuntimeFixture::TearDown();
    }

    // Needs both steps: Flush gets the text onto the disk, and the stepped frames deliver the
    // result to the task.
    void Finish(const Task<void>& task)
    {
        Writer.Flush();
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 10));
    }

    TempFolder Folder;
    // Built from Folder, so it must be declared after it. The JsonSaves/status folders do not
    // exist yet; the writer creates them.
    std::filesystem::path File = Folder.Path() / "JsonSaves" / "status" / "Wallet.json";
    SaveWriter Writer;
};

TEST_F(SaveWriterTests, WritesInOrderAndReportsOnTheMainThreadLater)
{
    std::vector<Task<void>> saves;
    // Fifty writes to one file: the last text must win, and the tasks of the earlier ones must
    // succeed as well.
    for (int i = 0; i < 50; ++i)
    {
        saves.push_back(Writer.WriteAsync(File, "{\"n\": " + std::to_string(i) + "}"));
    }
    Writer.Flush();
    // The disk work is over, but no frame has been stepped since, so the result has not been
    // delivered.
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
    // Throwing here stops the save after the temporary file is written and before it takes the
    // place of the old one.
    Writer.SetBeforeRenameHook([](const std::filesystem::path&) { throw std::runtime_error("power cut"); });
    auto save = Writer.WriteAsync(File, "new and longer");
    Finish(save);
    EXPECT_TRUE(save.IsFaulted());
    EXPECT_EQ(TempFolder::ReadText(File), "old");
    EXPECT_TRUE(Log->Contains(LogLevel::Error, "Failed to save " + File.string() + ": power cut"));

    // The same writer must go on working after a failed save.
    Writer.SetBeforeRenameHook(nullptr);
    Finish(Writer.WriteAsync(File, "recovered"));
    EXPECT_EQ(TempFolder::ReadText(File), "recovered");
}

TEST_F(SaveWriterTests, FailuresAreLoggedAndFaultTheTask)
{
    // A plain file where a parent folder is needed makes creating that folder fail, whatever
    // rights the user has.
    TempFolder::WriteText(Folder.Path() / "blocker", "a file where a folder should be");
    auto save = Writer.WriteAsync(Folder.Path() / "blocker" / "x.json", "{}");
    Finish(save);
    EXPECT_TRUE(save.IsFaulted());
    EXPECT_EQ(Log->Count(LogLevel::Error), 1u);
}

TEST_F(SaveWriterTests, AMalformedFileIsCopiedAsideBeforeItIsOverwritten)
{
    TempFolder::WriteText(File, "{\"Data\": {\"coins\": 9");
    // Requested before the write, so the copy is taken from the damaged text and not from "fresh".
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

    // A missing file has nothing to copy and is not an error; the count below covers the whole
    // test.
    Writer.SetAsideMalformed(Folder.Path() / "missing.json");
    Writer.Flush();
    EXPECT_EQ(Log->Count(LogLevel::Error), 0u);
}

TEST_F(SaveWriterTests, ASupersededWriteIsDoneOnlyWhenTheNewerTextIsOnDisk)
{
    // The worker waits on another file while both writes of the wallet queue up, so the first one is superseded.
    std::promise<void> gate;
    // A shared future can be copied, so the hook keeps its own copy of it.
    auto opened = gate.get_future().share();
    const auto other = Folder.Path() / "other.json";
    Writer.SetBeforeRenameHook(
        [&, opened](const std::filesystem::path& temporary)
        {
            // The hook is given the temporary path, so the target is recognised by its folder and
            // the start of the name, without relying on the full temporary name.
            if (temporary.parent_path() == other.parent_path() && temporary.filename().string().starts_with("other"))
            {
                opened.wait();
                return;
            }
            // Reached for the wallet file, whose write must fail; returning above lets other.json
            // be renamed normally.
            throw std::runtime_error("power cut");
        });
    auto blocker = Writer.WriteAsync(other, "{}");
    auto first = Writer.WriteAsync(File, "one");
    auto second = Writer.WriteAsync(File, "two");
    // Opened only after both wallet writes are queued. Any earlier, the worker could take "one" on
    // its own before "two" arrived to supersede it.
    gate.set_value();
    Finish(second);
    Finish(first);
    // The newer write never landed, so the older one must not read as saved either; the failure is logged once.
    EXPECT_TRUE(second.IsFaulted());
    EXPECT_TRUE(first.IsFaulted());
    EXPECT_TRUE(blocker.IsCompletedSuccessfully());
    EXPECT_EQ(Log->Count(LogLevel::Error), 1u);
    EXPECT_FALSE(std::filesystem::exists(File));
}

TEST_F(SaveWriterTests, ABadFileIsKeptAsideOnceAndNeverThroughALink)
{
    TempFolder::WriteText(File, "bad");
    // A dangling link where the first copy would go is passed over, and nothing is made where it points.
    const auto pointedAt = Folder.Path() / "pointed-at";
    // exists() follows links and reports false for a dangling one, so that check alone would take
    // this name as free.
    std::filesystem::create_symlink(pointedAt, File.string() + ".corrupt");
    EXPECT_EQ(SaveWriter::CopyAside(File), std::filesystem::path(File.string() + ".corrupt.1"));
    // The file has not changed since the first copy, so the same copy is returned and no
    // .corrupt.2 is made.
    EXPECT_EQ(SaveWriter::CopyAside(File), std::filesystem::path(File.string() + ".corrupt.1"));
    EXPECT_FALSE(std::filesystem::exists(File.string() + ".corrupt.2"));
    EXPECT_FALSE(std::filesystem::exists(pointedAt));
    EXPECT_EQ(TempFolder::ReadText(File.string() + ".corrupt.1"), "bad");

    // A save that is a link is neither read nor copied, so no outside file comes into the data folder.
    const auto outside = Folder.Path() / "outside.txt";
    TempFolder::WriteText(outside, "someone else's");
    // create_symlink fails if something already has that name, so the real file goes first.
    std::filesystem::remove(File);
    std::filesystem::create_symlink(outside, File);
    EXPECT_THROW((void)SaveWriter::ReadText(File), DataFolder::LinkRefused);
    EXPECT_THROW((void)SaveWriter::CopyAside(File), DataFolder::LinkRefused);
    EXPECT_FALSE(std::filesystem::exists(File.string() + ".corrupt.2"));
}

TEST_F(SaveWriterTests, WritesNeverGoThroughALink)
{
    const auto outside = Folder.Path() / "outside.txt";
    TempFolder::WriteText(outside, "keep");
    const auto saves = Data->Path() / "JsonSaves" / "status";
    std::filesystem::create_directories(saves);
    // The old fixed temporary name and the file itself, both planted as links.
    std::filesystem::create_symlink(outside, saves / "Wallet.json.tmp");
    std::filesystem::create_symlink(outside, saves / "Wallet.json");
    // Both ways of writing are covered: the direct static call, then the queued one.
    SaveWriter::WriteFileAtomically(saves / "Wallet.json", "new");
    Finish(Writer.WriteAsync(saves / "Wallet.json", "newer"));
    EXPECT_EQ(TempFolder::ReadText(outside), "keep");
    // The rename replaces the link itself, so a regular file now stands there and the link's
    // target keeps its text.
    EXPECT_FALSE(std::filesystem::is_symlink(saves / "Wallet.json"));
    EXPECT_EQ(TempFolder::ReadText(saves / "Wallet.json"), "newer");

    // A linked folder inside the data folder is refused for reading and writing alike.
    const auto elsewhere = Folder.Path() / "elsewhere";
    TempFolder::WriteText(elsewhere / "Units.json", "theirs");
    std::filesystem::create_symlink(elsewhere, Data->Path() / "JsonSaves" / "progress");
    EXPECT_THROW(SaveWriter::WriteFileAtomically(Data->Path() / "JsonSaves" / "progress" / "Units.json", "x"),
                 DataFolder::LinkRefused);
    EXPECT_THROW((void)SaveWriter::ReadText(Data->Path() / "JsonSaves" / "progress" / "Units.json"),
                 DataFolder::LinkRefused);
    EXPECT_THROW(DataFolder::CreateFolders(Data->Path() / "JsonSaves" / "progress" / "deeper"),
                 DataFolder::LinkRefused);
    EXPECT_EQ(TempFolder::ReadText(elsewhere / "Units.json"), "theirs");
    EXPECT_FALSE(std::filesystem::exists(elsewhere / "deeper"));
    // Counting the entries also catches a leftover temporary file, whatever it is called.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere), {}), 1);
}

TEST_F(SaveWriterTests, FilesPastTheSizeLimitAreNotRead)
{
    // The limit is inclusive: exactly kMaxFileBytes is read, and one byte more throws.
    TempFolder::WriteText(File, std::string(SaveWriter::kMaxFileBytes, ' '));
    EXPECT_EQ(SaveWriter::ReadText(File)->size(), SaveWriter::kMaxFileBytes);
    TempFolder::WriteText(File, std::string(SaveWriter::kMaxFileBytes + 1, ' '));
    EXPECT_THROW((void)SaveWriter::ReadText(File), std::runtime_error);
}

// With no runtime there are no frames to wait for, so the task is already complete when WriteAsync
// returns. A file that does not exist reads as nullopt, not as an error.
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
    // An absolute XDG path wins. An empty, null or relative one is ignored, as the XDG base
    // directory rules treat relative paths as invalid, and the folder under HOME is used.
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
    // Lies in the data folder but outside JsonSaves, so deleting the saves must leave it alone.
    TempFolder::WriteText(folder.Path() / "prefs.json", "{}");
    EXPECT_TRUE(DataFolder::DeleteSaves());
    EXPECT_FALSE(std::filesystem::exists(DataFolder::SaveRoot()));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "prefs.json"));
    DataFolder::SetRoot({});
}
TEST(DataFolderTests, PrepareNamesAFolderThatCannotBeUsed)
{
    TempFolder folder;
    // This folder does not exist yet, so Prepare has to create it as well as test writing to it.
    DataFolder::SetRoot(folder.Path() / "fresh");
    EXPECT_EQ(DataFolder::Prepare(), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "fresh"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "fresh")) << "the write check leaves nothing behind";

    TempFolder::WriteText(folder.Path() / "file", "");
    // The blocking file is first a parent of the root and then the root itself. Both give the same
    // reason, each message naming the path that was set.
    DataFolder::SetRoot(folder.Path() / "file" / "data");
    EXPECT_EQ(DataFolder::Prepare(), "The data folder '" + (folder.Path() / "file" / "data").string() +
                                         "' cannot be created: Not a directory.");
    DataFolder::SetRoot(folder.Path() / "file");
    EXPECT_EQ(DataFolder::Prepare(),
              "The data folder '" + (folder.Path() / "file").string() + "' cannot be created: Not a directory.");
    DataFolder::SetRoot({});
}
} // namespace Engine::Tests

namespace Engine::Tests
{
// Ends writers while their saves may still be queued and then checks that the files arrived.
// Destroying a writer must therefore finish its queue, even when the tasks were dropped with
// Forget and no frame was stepped.
TEST(SaveWriterLifetimeTests, WritersAndRuntimesMayEndInEitherOrder)
{
    Testing::TempFolder folder;
    Log::SetConsoleEnabled(false);
    {
        Runtime runtime;
        {
            // Both writers end at the inner brace, second before first, while the runtime lives on
            // with their results still to be delivered.
            SaveWriter first;
            SaveWriter second;
            first.WriteAsync(folder.Path() / "a.json", "a").Forget();
            second.WriteAsync(folder.Path() / "b.json", "b").Forget();
        }
        // Declared after the runtime and so destroyed before it, with the write of d.json possibly
        // still waiting.
        SaveWriter third;
        auto pending = third.WriteAsync(folder.Path() / "c.json", "c");
        third.Flush();
        runtime.StepUntil([&] { return pending.IsCompleted(); }, 100);
        EXPECT_TRUE(pending.IsCompletedSuccessfully());
        third.WriteAsync(folder.Path() / "d.json", "d").Forget();
    }
    // Checked after the scope has closed, when the writers and the runtime are gone.
    for (const char* name : {"a.json", "b.json", "c.json", "d.json"})
    {
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / name)) << name;
    }
    Log::SetConsoleEnabled(true);
}
} // namespace Engine::Tests
