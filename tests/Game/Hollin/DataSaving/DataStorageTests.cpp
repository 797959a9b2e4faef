/*
 * Exercises the saving and loading of JSON records against a real temporary folder, from the
 * record types' own JSON conversions up through JsonDataProcessor to DataStorage and Repository.
 * SetUp points the engine's data folder at a folder named after the test, and TearDown removes it
 * again. Saves pass through the shared SaveWriter, so Run flushes that writer and steps frames
 * until the task is complete, and only then is the file read back. Several tests compare the file
 * text character by character, so key order, indentation and the Data envelope are part of what is
 * checked.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Hollin/DataSaving/DataStorage.h"
#include "Hollin/DataSaving/JsonDataProcessor.h"
#include "Hollin/DataSaving/Repository.h"
#include "Hollin/DataSaving/RepositoryExtensions.h"
#include "Support/RuntimeFixture.h"
#include "engine/Storage/DataFolder.h"
#include "engine/Storage/SaveWriter.h"

namespace
{
using namespace Hollin::DataSaving;
namespace fs = std::filesystem;

struct Selection
{
    int SelectedLevel = 1;
};
void to_json(nlohmann::ordered_json& json, const Selection& value)
{
    json = nlohmann::ordered_json{{"selected_level", value.SelectedLevel}};
}
// A missing key falls back to 1, the same as the member's default. When the JSON is not an object
// at all, value() throws, so an array does not quietly turn into a default record.
void from_json(const nlohmann::ordered_json& json, Selection& value)
{
    value.SelectedLevel = json.value("selected_level", 1);
}

struct Level
{
    int Number = 0;
    int Attempts = 0;
};
// ordered_json keeps keys in the order they are listed, and SavedFilesHaveTheExactLayout compares
// the whole text, so swapping these two pairs would break it.
void to_json(nlohmann::ordered_json& json, const Level& value)
{
    json = nlohmann::ordered_json{{"level", value.Number}, {"attempts", value.Attempts}};
}
// The level number is required, since at() throws when the key is absent, while a record without
// attempts reads as 0.
void from_json(const nlohmann::ordered_json& json, Level& value)
{
    value.Number = json.at("level").get<int>();
    value.Attempts = json.value("attempts", 0);
}

class DataStorageTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // The test name keeps the tests of this suite in separate folders, so files left by one
        // cannot be loaded by another.
        root = fs::temp_directory_path() /
               ("cogfort-saves-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that stopped before TearDown could leave files under the same name, and a
        // first-start test would then load them. Removing a folder that does not exist does
        // nothing.
        fs::remove_all(root);
        Engine::DataFolder::SetRoot(root);
    }

    void TearDown() override
    {
        // Pending writes are flushed while the root is still set and the folder still exists, so
        // they are done before both go away.
        Engine::SaveWriter::Shared().Flush();
        // The writer is shared by all tests, so a hook that throws would otherwise go on failing
        // the saves of whichever test runs next.
        Engine::SaveWriter::Shared().SetBeforeRenameHook(nullptr);
        StepFrames(1);
        Engine::DataFolder::SetRoot({});
        fs::remove_all(root);
        RuntimeFixture::TearDown();
    }

    // Drives a storage task to its end by flushing the writer and stepping frames. A failed
    // assertion returns from this helper only: the result is then not asked for, but the calling
    // test carries on.
    void Run(Engine::Task<> task)
    {
        ASSERT_TRUE(StepUntil(
            [&]
            {
                // Flushing inside the condition also covers writes that are queued while frames
                // are being stepped, not just those queued before the call.
                Engine::SaveWriter::Shared().Flush();
                return task.IsCompleted();
            },
            20));
        task.Result();
    }

    // Binary mode keeps line endings as they are on disk, which the exact comparisons need. A file
    // that cannot be opened gives an empty string, not an exception.
    static std::string Read(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Creates the folder itself because tests call it before a processor exists. The temporary
    // stream closes at the end of its statement, so the text has been written out before anything
    // loads the file.
    static void Write(const fs::path& file, const std::string& text)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // Mirrors the layout the processor is expected to use: collection "status" and key
    // "LevelSelection" give JsonSaves/status/LevelSelection.json under the root.
    fs::path File(const std::string& collection, const std::string& key) const
    {
        return root / "JsonSaves" / collection / (key + ".json");
    }

    fs::path root;
};

TEST_F(DataStorageTests, FirstStartGivesDefaultsAndWritesNothingUntilSaved)
{
    auto processor =
        std::make_shared<JsonDataProcessor>(Engine::SaveWriter::Shared(), "status", "LevelSelection", true);
    EXPECT_TRUE(fs::is_directory(root / "JsonSaves" / "status")) << "the folder exists once the processor does";
    DataStorage<Selection> storage(processor);
    EXPECT_EQ(storage.Data(), nullptr) << "unset until loaded";
    Run(storage.LoadAsync());
    ASSERT_NE(storage.Data(), nullptr);
    EXPECT_EQ(storage.Data()->SelectedLevel, 1);
    // Loading defaults must not create the file; up to here only the folder exists.
    EXPECT_FALSE(fs::exists(File("status", "LevelSelection")));
    EXPECT_FALSE(Log->ContainsSubstring(Engine::LogLevel::Error, ""));
}

TEST_F(DataStorageTests, SavedFilesHaveTheExactLayout)
{
    DataStorage<Selection> storage(
        std::make_shared<JsonDataProcessor>(Engine::SaveWriter::Shared(), "status", "LevelSelection", true));
    Run(storage.LoadAsync());
    storage.Data()->SelectedLevel = 4;
    Run(storage.SaveAsync());
    // The last constructor argument is true, so the record sits under "Data". The expected text is
    // indented by two spaces and has no newline at its end.
    EXPECT_EQ(Read(File("status", "LevelSelection")), "{\n  \"Data\": {\n    \"selected_level\": 4\n  }\n}");

    Repository<Level> repository(
        std::make_shared<JsonDataProcessor>(Engine::SaveWriter::Shared(), "progress", "CompletedLevels", true));
    Run(repository.LoadAsync());
    Run(repository.SaveAsync());
    // A repository that was never filled saves an empty array, not null.
    EXPECT_EQ(Read(File("progress", "CompletedLevels")), "{\n  \"Data\": []\n}");
    repository.Add(std::make_shared<Level>(Level{3, 2}));
    Run(repository.SaveAsync());
    EXPECT_EQ(Read(File("progress", "CompletedLevels")),
              "{\n  \"Data\": [\n    {\n      \"level\": 3,\n      \"attempts\": 2\n    }\n  ]\n}");

    // A second repository over the same file shows that the item comes from disk and not from the
    // memory of the first one.
    Repository<Level> reloaded(
        std::make_shared<JsonDataProcessor>(Engine::SaveWriter::Shared(), "progress", "CompletedLevels", true));
    Run(reloaded.LoadAsync());
    ASSERT_EQ(reloaded.ItemsCount(), 1);
    EXPECT_EQ(reloaded.GetAll()[0]->Attempts, 2);
}

TEST_F(DataStorageTests, AProcessorReadsAndWritesThroughItsLoaderAndSaverSides)
{
    auto processor = std::make_shared<JsonDataProcessor>(Engine::SaveWriter::Shared(), "status", "Plain", false);
    IDataSaver& saver = *processor;
    IDataLoader& loader = *processor;
    Run(saver.SaveAsync(Selection{7}));
    EXPECT_EQ(Read(File("status", "Plain")), "{\n  \"selected_level\": 7\n}") << "no envelope without wrapData";

    std::shared_ptr<Selection> loaded;
    // The lambda takes pointers as parameters and captures nothing, because parameters are copied
    // into the coroutine's frame while captures would stay in the lambda object. Both pointed-to
    // variables outlive the Run call below.
    auto load = [](IDataLoader* from, std::shared_ptr<Selection>* into) -> Engine::Task<>
    {
        auto loading = from->Load<Selection>();
        // A load that reports no data leaves the pointer null, so the assertion after Run catches
        // it before the record is read.
        LoadingResult<std::shared_ptr<Selection>> result = co_await loading;
        *into = result.IsLoaded ? result.Data : nullptr;
    };
    Run(load(&loader, &loaded));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->SelectedLevel, 7);
}

TEST_F(DataStorageTests, UnfitFilesLoadAsAFirstStartAndAreKeptAside)
{
    // Each text fails in its own way: a top-level array, a file with no content, an envelope with
    // the wrong payload, text that is not JSON, and a bare null. For {"Data": [1]} the envelope is
    // fine, but from_json calls value() on an array, which throws.
    const std::string cases[] = {"[1, 2]", "", "{\"Data\": [1]}", "not json", "null"};
    for (const auto& text : cases)
    {
        // All cases share one log, so an error left by the previous text would satisfy the checks
        // for this one.
        Log->Clear();
        Write(File("status", "LevelSelection"), text);
        DataStorage<Selection> storage(
            std::make_shared<JsonDataProcessor>(Engine::SaveWriter::Shared(), "status", "LevelSelection", true));
        Run(storage.LoadAsync());
        EXPECT_EQ(storage.Data()->SelectedLevel, 1) << text;
        EXPECT_TRUE(Log->ContainsSubstring(Engine::LogLevel::Error, "Error when loading Type: ")) << text;
        EXPECT_TRUE(Log->ContainsSubstring(Engine::LogLevel::Error, ". \nStackTrace   at ")) << "where it failed";
        // Any writer work still pending is finished before the test looks for the copy kept aside.
        Engine::SaveWriter::Shared().Flush();
        EXPECT_TRUE(fs::exists(File("status", "LevelSelection").string() + ".corrupt")) << text;
        // Without this, the copy made for one text would still be there and make the check pass
        // for the next.
        fs::remove(File("status", "LevelSelection").string() + ".corrupt");
    }
}

// A null inside the envelope counts as nothing saved and gives the default record, while a file
// holding only null is treated as unfit in the test above.
TEST_F(DataStorageTests, NullDataLoadsAsAFirstStartWithoutError)
{
    Write(File("status", "LevelSelection"), "{\"Data\": null}");
    DataStorage<Selection> storage(
        std::make_shared<JsonDataProcessor>(Engine::SaveWriter::Shared(), "status", "LevelSelection", true));
    Run(storage.LoadAsync());
    ASSERT_NE(storage.Data(), nullptr);
    EXPECT_EQ(storage.Data()->SelectedLevel, 1);
}

TEST_F(DataStorageTests, AnInterruptedSaveKeepsThePreviousProgress)
{
    DataStorage<Selection> storage(
        std::make_shared<JsonDataProcessor>(Engine::SaveWriter::Shared(), "status", "LevelSelection", true));
    Run(storage.LoadAsync());
    storage.Data()->SelectedLevel = 7;
    Run(storage.SaveAsync());
    const std::string saved = Read(File("status", "LevelSelection"));

    // The hook throws before the rename, so the new text with level 9 does not replace the saved
    // file with level 7.
    Engine::SaveWriter::Shared().SetBeforeRenameHook([](const fs::path&) { throw std::runtime_error("power cut"); });
    storage.Data()->SelectedLevel = 9;
    auto interrupted = storage.SaveAsync();
    // Run is not used here because it goes on to ask for the task's result, and this task is
    // expected to fault. The same wait is written out and the fault is checked instead.
    ASSERT_TRUE(StepUntil(
        [&]
        {
            Engine::SaveWriter::Shared().Flush();
            return interrupted.IsCompleted();
        },
        20));
    EXPECT_TRUE(interrupted.IsFaulted());
    EXPECT_EQ(Read(File("status", "LevelSelection")), saved);
}

TEST_F(DataStorageTests, SaveWritesTheRecordAsItWasWhenAsked)
{
    DataStorage<Selection> storage(
        std::make_shared<JsonDataProcessor>(Engine::SaveWriter::Shared(), "status", "LevelSelection", true));
    Run(storage.LoadAsync());
    storage.Data()->SelectedLevel = 2;
    auto first = storage.SaveAsync();
    storage.Data()->SelectedLevel = 3;
    auto second = storage.SaveAsync();
    // Set after both saves were asked for and before the writer is flushed by Run. If a save read
    // the record late, the file would show 5; the expected 3 is the value at the second call,
    // which also shows that the later save wins.
    storage.Data()->SelectedLevel = 5;
    Run(first);
    Run(second);
    EXPECT_EQ(Read(File("status", "LevelSelection")), "{\n  \"Data\": {\n    \"selected_level\": 3\n  }\n}");
}

TEST_F(DataStorageTests, RepositoryListOperations)
{
    Repository<Level> repository(
        std::make_shared<JsonDataProcessor>(Engine::SaveWriter::Shared(), "progress", "CompletedLevels", true));
    Run(repository.LoadAsync());
    auto level = std::make_shared<Level>(Level{1, 0});
    // Taken by reference before anything is added, so the size of 2 below shows that it follows
    // the repository's own list.
    const auto& view = repository.GetAll();
    EXPECT_TRUE(repository.Add(level));
    EXPECT_TRUE(repository.Add(std::make_shared<Level>(Level{1, 0})));
    EXPECT_EQ(view.size(), 2u) << "the view is live and equal items are both kept";
    // This level has the same numbers as the stored ones but is another object, so nothing matches
    // it.
    EXPECT_FALSE(repository.Remove(std::make_shared<Level>(Level{1, 0}))) << "removal goes by identity";
    std::shared_ptr<Level> found;
    EXPECT_FALSE(repository.Find([](const Level& l) { return l.Number == 9; }, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(repository.Find([](const Level& l) { return l.Number == 1; }, found));
    EXPECT_EQ(found, level) << "the first match";

    // Nothing is awaited here, so the flush and the frame below have to come before the file is
    // read.
    RepositoryExtensions::ResetAndSave(repository);
    EXPECT_EQ(repository.ItemsCount(), 0);
    Engine::SaveWriter::Shared().Flush();
    StepFrames(1);
    EXPECT_EQ(Read(File("progress", "CompletedLevels")), "{\n  \"Data\": []\n}");
}

TEST_F(DataStorageTests, UnsafeNamesAreRefused)
{
    // Both the collection and the key become part of a path, so each name is tried in both places.
    // "..", for example, would lead out of the folder, and "a/b" would add a level. The refusal
    // comes from the constructor, before any load or save.
    for (const char* name : {"..", "a/b", "", "..\\x"})
    {
        EXPECT_THROW(JsonDataProcessor(Engine::SaveWriter::Shared(), "status", name, true), std::invalid_argument)
            << name;
        EXPECT_THROW(JsonDataProcessor(Engine::SaveWriter::Shared(), name, "Wallet", true), std::invalid_argument)
            << name;
    }
}
} // namespace
