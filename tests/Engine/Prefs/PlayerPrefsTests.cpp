/*
 * Checks that PlayerPrefs keeps its values in a JSON file and copes with missing, mistyped and
 * malformed content. Each test gets its own temporary folder and a capturing log sink, and reads
 * or writes the file directly to see both sides. Values go to the file as they are set, so a
 * second PlayerPrefs on the same path finds them at once.
 */
#include <string>

#include <gtest/gtest.h>

#include "Support/TempFolder.h"
#include "engine/Log/CaptureLogSink.h"
#include "engine/Log/Log.h"
#include "engine/Prefs/PlayerPrefs.h"

namespace Engine::Tests
{
using Testing::TempFolder;

class PlayerPrefsTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Log::Reset();
        Log::SetConsoleEnabled(false);
        Log::AddSink(Capture);
    }
    void TearDown() override
    {
        Log::Reset();
        Log::SetConsoleEnabled(true);
    }

    std::shared_ptr<CaptureLogSink> Capture = std::make_shared<CaptureLogSink>();
    TempFolder Folder;
    // Built from Folder, and members are initialised in the order they are declared, so Folder has
    // to stay above this line.
    std::filesystem::path File = Folder.Path() / "prefs.json";
};

TEST_F(PlayerPrefsTests, ValuesAreWrittenThroughAndReadBack)
{
    {
        PlayerPrefs prefs(File);
        prefs.SetString("analytics.global.install_date", "2026-12-26");
        prefs.SetInt("analytics.global.sessions_count", 3);
        // The file is read while prefs is still open, which shows that no save call or destructor
        // is needed to write it.
        EXPECT_EQ(TempFolder::ReadText(File), "{\n  \"analytics.global.install_date\": \"2026-12-26\",\n"
                                              "  \"analytics.global.sessions_count\": 3\n}");
    }
    PlayerPrefs reopened(File);
    EXPECT_EQ(reopened.GetString("analytics.global.install_date"), "2026-12-26");
    EXPECT_EQ(reopened.GetInt("analytics.global.sessions_count"), 3);
    EXPECT_TRUE(reopened.HasKey("analytics.global.sessions_count"));
}

// A stored value of another type is not converted: 1.5 is not cut to 1, and 9999999999, too large
// for a 32-bit int, gives the default instead of a wrapped number.
TEST_F(PlayerPrefsTests, MissingKeysAndOtherTypesReadAsTheDefault)
{
    TempFolder::WriteText(File, R"({"text": "a", "number": 5, "big": 9999999999, "real": 1.5})");
    PlayerPrefs prefs(File);
    struct Case
    {
        std::string Key;
        int Int;
        std::string String;
    };
    const Case cases[] = {
        {"missing", -1, "fallback"}, {"text", -1, "a"},        {"number", 5, "fallback"},
        {"big", -1, "fallback"},     {"real", -1, "fallback"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(prefs.GetInt(c.Key, -1), c.Int) << c.Key;
        EXPECT_EQ(prefs.GetString(c.Key, "fallback"), c.String) << c.Key;
    }
    EXPECT_FALSE(prefs.HasKey("missing"));
}

TEST_F(PlayerPrefsTests, DeleteAllEmptiesTheFile)
{
    PlayerPrefs prefs(File);
    prefs.SetInt("a", 1);
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("a"));
    // The file stays, holding an empty object, rather than being removed.
    EXPECT_EQ(TempFolder::ReadText(File), "{}");
}

// The unreadable text is kept under a second name before anything new is written, so the next
// SetInt cannot destroy it. The store starts out empty and can be used straight away.
TEST_F(PlayerPrefsTests, AMalformedFileIsLoggedKeptAsideAndReplaced)
{
    TempFolder::WriteText(File, "{ broken");
    PlayerPrefs prefs(File);
    EXPECT_FALSE(prefs.HasKey("broken"));
    EXPECT_EQ(Capture->Count(LogLevel::Error), 1u);
    EXPECT_EQ(TempFolder::ReadText(File.string() + ".corrupt"), "{ broken");
    prefs.SetInt("a", 1);
    EXPECT_EQ(PlayerPrefs(File).GetInt("a"), 1);
}

TEST_F(PlayerPrefsTests, WithoutAFileValuesStayInMemory)
{
    // An empty path means no file: values can be set and read as usual, and nothing appears in the
    // folder.
    PlayerPrefs prefs({});
    prefs.SetString("k", "v");
    EXPECT_EQ(prefs.GetString("k"), "v");
    EXPECT_TRUE(std::filesystem::is_empty(Folder.Path()));
}
} // namespace Engine::Tests
