/*
 * Boots the whole game on data folders prepared with broken saves, earlier copies, links or
 * extreme numbers, and checks what is left on disk and in the log. Each fixture writes its files
 * in PrepareDataFolder, the base fixture brings the game up on them, and the test body looks at
 * the result. The tests that compare files flush the shared save writer first, so that pending
 * writes are on disk before the comparison.
 */
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "Progress/ILevelsProgress.h"
#include "Support/Game/BootedGameFixture.h"
#include "Support/TempFolder.h"
#include "engine/Prefs/PlayerPrefs.h"
#include "engine/Storage/SaveWriter.h"
#include "engine/Ui/Text.h"

// The game started on a player's data folder that holds damaged or hostile files: it must start, keep each bad file
// aside once, leave the good files and everything outside the data folder alone.
namespace
{
namespace fs = std::filesystem;
using Testing::TempFolder;

// A healthy save that lies beside each damaged one. Its text is compared in full after the boot,
// so even a rewrite with other spacing would fail the test.
constexpr const char* kGoodFile = "JsonSaves/status/User Settings.json";
constexpr const char* kGoodText = "{\n  \"Data\": {\n    \"vibrations_enabled\": false,\n    \"music_muted\": true,\n  "
                                  "  \"sound_muted\": false\n  }\n}";

// Nested(3) gives "[[[]]]". The brackets balance, so the text is well-formed and its depth is the
// whole difficulty: at 100000 levels it is 200000 characters, far below the size limit for a save.
// The depth must not be negative, since it is converted to size_t.
std::string Nested(int depth)
{
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

// Valid completed-level records, more of them than a save may hold.
std::string HugeCompletedLevels()
{
    std::string text = "{\"Data\": [";
    // Adds 14-character records until the text is already past the limit. With 4194304 bytes, the
    // 10-character opening and 299593 records make 4194312. The last record then closes the array
    // without a trailing comma, so size is the one thing wrong with the file.
    while (text.size() <= Engine::SaveWriter::kMaxFileBytes)
    {
        text += "{\"number\": 1},";
    }
    text += "{\"number\": 2}]}";
    return text;
}

// Every file under a folder with its text (links by where they point), to tell that nothing there changed.
std::map<std::string, std::string> Snapshot(const fs::path& folder)
{
    // Names are relative to the folder and the map is sorted, so two snapshots compare equal
    // whatever order the directory is walked in.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
    {
        const auto name = fs::relative(entry.path(), folder).string();
        // Links are tested first because is_regular_file follows a link and would record the text
        // of its target instead. The iterator does not descend into linked folders by default.
        if (entry.is_symlink())
        {
            files[name] = "-> " + fs::read_symlink(entry.path()).string();
        }
        else if (entry.is_regular_file())
        {
            files[name] = TempFolder::ReadText(entry.path());
        }
        else
        {
            // Folders are recorded too, so one that is added or removed while empty still shows up
            // as a difference.
            files[name] = "folder";
        }
    }
    return files;
}

// One damaged save. Name becomes the end of the test's name, so it must be unique and made of
// letters, digits or underscores. Path is relative to the data folder. Text is a function, so a
// body of several megabytes is built when its own test runs. Logged is a part of the error
// expected in the log.
struct HostileFile
{
    std::string Name;
    std::string Path;
    std::function<std::string()> Text;
    std::string Logged;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const HostileFile& file)
{
    return out << file.Name;
}

class GameBootSaveFilesTests : public Testing::BootedGameFixture, public ::testing::WithParamInterface<HostileFile>
{
protected:
    void PrepareDataFolder(const fs::path& data) override
    {
        TempFolder::WriteText(data / kGoodFile, kGoodText);
        // Kept in a member so that the test can compare the copy with exactly what was written.
        Bad = GetParam().Text();
        TempFolder::WriteText(data / GetParam().Path, Bad);
    }

    std::string Bad;
};

TEST_P(GameBootSaveFilesTests, TheGameStartsAndKeepsTheBadFileAsideOnce)
{
    Engine::SaveWriter::Shared().Flush();
    const fs::path file = Data->Path() / GetParam().Path;
    EXPECT_TRUE(Log->ContainsSubstring(Engine::LogLevel::Error, GetParam().Logged));
    // An assertion, because the next check reads this file.
    ASSERT_TRUE(fs::exists(file.string() + ".corrupt"));
    // Compared as a bool on purpose of output size: EXPECT_EQ would print both texts on a failure,
    // and the largest is over four megabytes.
    EXPECT_TRUE(TempFolder::ReadText(file.string() + ".corrupt") == Bad) << "the copy is the file byte for byte";
    EXPECT_FALSE(fs::exists(file.string() + ".corrupt.1"));
    EXPECT_EQ(TempFolder::ReadText(Data->Path() / kGoodFile), kGoodText);
}

const std::string kLoadError = "Error when loading Type";

// The whole-number cases lie just outside the 32-bit range, where a plain narrowing would give a
// believable value: 4294967298 would become 2, -2147483649 would become 2147483647, and 2147483648
// would become -2147483648. The others hold a float, a fraction or a text where a whole number
// belongs. Expecting an error for each shows that such a value is refused, not converted.
INSTANTIATE_TEST_SUITE_P(
    Damaged, GameBootSaveFilesTests,
    ::testing::Values(
        HostileFile{"DeepWallet", "JsonSaves/status/Wallet.json", [] { return "{\"Data\": " + Nested(100000) + "}"; },
                    kLoadError},
        HostileFile{"DeepPrefs", "prefs.json", [] { return "{\"a\": " + Nested(100000) + "}"; },
                    "Failed to read the preferences"},
        HostileFile{"HugeCompletedLevels", "JsonSaves/progress/CompletedLevels.json", HugeCompletedLevels,
                    "larger than the 4194304 bytes a save may hold"},
        HostileFile{"AmountPastTheIntegers", "JsonSaves/status/Wallet.json",
                    [] { return std::string("{\"Data\": [{\"id\": \"Coins\", \"amount\": 3000000000}]}"); },
                    "The member \"amount\" holds 3000000000, not a 32-bit whole number."},
        HostileFile{"AmountAsAHugeFloat", "JsonSaves/status/Wallet.json",
                    [] { return std::string("{\"Data\": [{\"id\": \"Coins\", \"amount\": 1e10}]}"); }, kLoadError},
        HostileFile{"UnitLevelPastTheIntegers", "JsonSaves/progress/Units.json",
                    [] { return std::string("{\"Data\": [{\"id\": \"u\", \"level\": 4294967298}]}"); }, kLoadError},
        HostileFile{"UnitCardsBelowTheIntegers", "JsonSaves/progress/Units.json",
                    [] { return std::string("{\"Data\": [{\"id\": \"u\", \"cards\": -2147483649}]}"); }, kLoadError},
        HostileFile{"SelectedLevelPastTheIntegers", "JsonSaves/status/LevelSelection.json",
                    [] { return std::string("{\"Data\": {\"selected_level\": 2147483648}}"); }, kLoadError},
        HostileFile{"AttemptsAsText", "JsonSaves/status/LevelStats.json",
                    [] { return std::string("{\"Data\": [{\"id\": \"level_1\", \"attempts\": \"9\"}]}"); }, kLoadError},
        HostileFile{"TalentLevelWithAFraction", "JsonSaves/progress/Talents.json",
                    [] { return std::string("{\"Data\": [{\"id\": \"t\", \"level\": 1.5}]}"); }, kLoadError},
        HostileFile{"CompletedNumberAsAHugeFloat", "JsonSaves/progress/CompletedLevels.json",
                    [] { return std::string("{\"Data\": [{\"number\": 1e10}]}"); }, kLoadError}),
    [](const auto& info) { return info.param.Name; });

// A bad file an earlier start already kept aside.
class GameBootKeptFilesTests : public Testing::BootedGameFixture
{
protected:
    // Both files hold the same unfinished JSON, so the copy on disk already matches the bad file
    // when the game starts.
    void PrepareDataFolder(const fs::path& data) override
    {
        TempFolder::WriteText(data / "JsonSaves/status/Wallet.json", "{\"Data\": [oops");
        TempFolder::WriteText(data / "JsonSaves/status/Wallet.json.corrupt", "{\"Data\": [oops");
    }
};

TEST_F(GameBootKeptFilesTests, ABadFileKeptOnAnEarlierStartIsNotCopiedAgain)
{
    Engine::SaveWriter::Shared().Flush();
    EXPECT_TRUE(Log->ContainsSubstring(Engine::LogLevel::Error, kLoadError));
    EXPECT_FALSE(fs::exists(Data->Path() / "JsonSaves/status/Wallet.json.corrupt.1"));
}

// Links planted in the data folder that point outside it.
class GameBootLinkedFilesTests : public Testing::BootedGameFixture
{
protected:
    // The linked progress folder is not read, so the game starts as on a first launch: into the guided first level.
    GameBootLinkedFilesTests()
    {
        // Set in the constructor because GoogleTest runs it before SetUp, where the base fixture
        // can then use both values. Waiting for the menu would not end here, as this start leads
        // into a level.
        CompletedTutorials.clear();
        WaitForMenu = false;
    }

    void PrepareDataFolder(const fs::path& data) override
    {
        TempFolder::WriteText(Outside.Path() / "secret.txt", "not the game's");
        TempFolder::WriteText(Outside.Path() / "prefs.json", "{\"a\": 1}");
        // A well-formed save, so if it is passed over, the link is the reason and not damage in
        // the file.
        TempFolder::WriteText(Outside.Path() / "progress" / "Units.json",
                              "{\"Data\": [{\"id\": \"u\", \"level\": 9, \"cards\": 0, \"unlocked\": true}]}");
        // The parent folders must exist before links can be made in them. The "progress" folder is
        // left out, because a link takes its place below.
        fs::create_directories(data / "JsonSaves" / "status");
        fs::create_directories(data / "analytics");
        const fs::path secret = Outside.Path() / "secret.txt";
        // Stands where the temporary file of a preferences write goes. A write that followed the
        // link would replace the text of secret.txt, which the snapshot would reveal.
        fs::create_symlink(secret, data / "prefs.json.tmp");
        fs::create_symlink(Outside.Path() / "prefs.json", data / "prefs.json");
        fs::create_symlink(secret, data / "JsonSaves" / "status" / "LevelStats.json.tmp");
        fs::create_symlink(Outside.Path() / "progress", data / "JsonSaves" / "progress");
        fs::create_symlink(secret, data / "analytics" / "device_id");
        for (const char* sink : {"appmetrica.jsonl", "appsflyer.jsonl", "bytebrew.jsonl"})
        {
            fs::create_symlink(secret, data / "analytics" / sink);
        }
        // Taken after the outside files are complete, so that the later comparison shows just what
        // the game did.
        Before = Snapshot(Outside.Path());
    }

    TempFolder Outside;
    std::map<std::string, std::string> Before;
};

TEST_F(GameBootLinkedFilesTests, NothingOutsideTheDataFolderIsReadOrChanged)
{
    // A level start saves the attempts, so a write goes past the planted temporary file.
    ASSERT_TRUE(StepUntil(
        []
        {
            // There may be no publisher until the level is up, so it is tested before its stage is
            // read.
            auto publisher = Publisher();
            return publisher && publisher->StageNumber() >= 1;
        },
        600));
    Engine::SaveWriter::Shared().Flush();
    EXPECT_EQ(Snapshot(Outside.Path()), Before);
    // The linked preferences were not read; their next write replaced the link with the game's own file.
    EXPECT_FALSE(Engine::PlayerPrefs::Shared().HasKey("a"));
    // is_symlink looks at the entry itself, so this tells a real file from a link that leads to
    // one.
    EXPECT_FALSE(fs::is_symlink(Data->Path() / "prefs.json"));
    EXPECT_FALSE(fs::is_symlink(Data->Path() / "analytics" / "device_id"));
    EXPECT_TRUE(
        Log->ContainsSubstring(Engine::LogLevel::Error, "is a link: the game reads and writes no save through a link"));
    // The attempts were saved although a link occupied the temporary name, so refusing the link
    // did not cost the player the save.
    EXPECT_TRUE(fs::exists(Data->Path() / "JsonSaves" / "status" / "LevelStats.json"));
}

// Saved counts at the integer limit: the game starts and plays on without wrapping them.
class GameBootLimitTests : public Testing::BootedGameFixture
{
protected:
    void PrepareDataFolder(const fs::path& data) override
    {
        // 2147483647, the last value an int can hold; adding one would overflow.
        const std::string max = std::to_string(std::numeric_limits<int>::max());
        TempFolder::WriteText(data / "JsonSaves/progress/CompletedLevels.json",
                              "{\"Data\": [{\"number\": " + max + "}]}");
        TempFolder::WriteText(data / "JsonSaves/status/LevelSelection.json",
                              "{\"Data\": {\"selected_level\": " + max + "}}");
        TempFolder::WriteText(data / "prefs.json", "{\"analytics.global.sessions_count\": " + max + "}");
    }
};

TEST_F(GameBootLimitTests, CountsAtTheIntegerLimitStayThere)
{
    EXPECT_EQ(Engine::PlayerPrefs::Shared().GetInt("analytics.global.sessions_count"), std::numeric_limits<int>::max());
    auto levels = Project().Resolve<Progress::ILevelsProgress>();
    // A number that had wrapped would be negative, so the lower bound of 1 is enough to catch it.
    EXPECT_GE(levels->GetLastReachedLevelNumber(), 1);
    // The selected level keeps its huge number and still gets a config, instead of being reset or
    // having no level to play.
    EXPECT_EQ(levels->GetSelectedLevelConfig()->Base().Number(), std::numeric_limits<int>::max());
}
} // namespace
