/*
 * Checks the JSON text of saves in both directions: the exact layout that is written, and how text
 * is read back as a value, as nothing or as a FormatError. The wrapped calls put the record under
 * a top-level "Data" member, while Write and Parse handle bare JSON.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Storage/SaveJson.h"

namespace Engine::Tests
{
TEST(SaveJsonTests, WritesTheExactSaveLayout)
{
    SaveJson::Json record = SaveJson::Json::object();
    record["selected_level"] = 3;
    // Must stay "1.0" in the text, so that it reads back as a floating-point number and not as an
    // integer.
    record["ratio"] = 1.0;
    record["name"] = "Zoë \"x\"\n";
    // An empty array and an empty object are made explicitly, since an untouched member would be
    // null. They are written on one line, while the filled array below takes a line per element.
    record["items"] = SaveJson::Json::array();
    record["flags"] = SaveJson::Json::object();
    record["none"] = nullptr;
    record["levels"] = {1, 2};
    const std::string expected = "{\n"
                                 "  \"Data\": {\n"
                                 "    \"selected_level\": 3,\n"
                                 "    \"ratio\": 1.0,\n"
                                 "    \"name\": \"Zoë \\\"x\\\"\\n\",\n"
                                 "    \"items\": [],\n"
                                 "    \"flags\": {},\n"
                                 "    \"none\": null,\n"
                                 "    \"levels\": [\n"
                                 "      1,\n"
                                 "      2\n"
                                 "    ]\n"
                                 "  }\n"
                                 "}";
    EXPECT_EQ(SaveJson::WriteWrapped(record), expected);
    EXPECT_EQ(SaveJson::WriteWrapped(SaveJson::Json::array()), "{\n  \"Data\": []\n}");
}

TEST(SaveJsonTests, BrokenTextIsWrittenWithReplacementsInsteadOfFailing)
{
    // The byte 0xFF never occurs in valid UTF-8, and the library's dump throws on such text by
    // default. Here it becomes U+FFFD, the three bytes EF BF BD.
    SaveJson::Json record = {{"name", std::string("a\xff")}};
    EXPECT_EQ(SaveJson::Write(record), "{\n  \"name\": \"a\xEF\xBF\xBD\"\n}");
}

TEST(SaveJsonTests, WrappedFilesReadAsValueNothingOrFormatError)
{
    // Data is the compact dump expected back; nullopt without Throws means the file is well formed
    // but holds no value.
    struct Case
    {
        std::string Text;
        bool Throws;
        std::optional<std::string> Data;
    };
    // A leading UTF-8 byte order mark is skipped. A null or absent Data member gives nothing,
    // while a top level that is not an object, empty text and cut-off text are format errors.
    const Case cases[] = {
        {"{\"Data\": {\"a\": 1}}", false, "{\"a\":1}"},
        {"\xEF\xBB\xBF{\"Data\": []}", false, "[]"},
        {"{\"Data\": null}", false, std::nullopt},
        {"{\"Other\": 1}", false, std::nullopt},
        {"[1, 2]", true, std::nullopt},
        {"null", true, std::nullopt},
        {"", true, std::nullopt},
        {"{\"Data\": {\"a\": 1", true, std::nullopt},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Text);
        if (c.Throws)
        {
            EXPECT_THROW((void)SaveJson::ParseWrapped(c.Text), SaveJson::FormatError);
            continue;
        }
        auto data = SaveJson::ParseWrapped(c.Text);
        ASSERT_EQ(data.has_value(), c.Data.has_value());
        if (data)
        {
            EXPECT_EQ(data->dump(), *c.Data);
        }
    }
}

TEST(SaveJsonTests, MemberOrderIsKept)
{
    // The names are in no sorted order, so a parser that sorts members, as the library's default
    // object type does, would give a, m, z and fail.
    auto parsed = SaveJson::Parse("{\"z\": 1, \"a\": 2, \"m\": 3}");
    EXPECT_EQ(parsed.dump(), "{\"z\":1,\"a\":2,\"m\":3}");
}

TEST(SaveJsonTests, NestingDeeperThanTheLimitIsAFormatError)
{
    // Builds depth arrays inside each other, so nested(2) is "[[]]". With the wrapper's one level,
    // kMaxDepth - 1 arrays land exactly on the limit and must still parse.
    auto nested = [](int depth)
    { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); };
    // The limit counts the wrapper too: {"Data": ...} is one level.
    EXPECT_TRUE(SaveJson::ParseWrapped("{\"Data\": " + nested(SaveJson::kMaxDepth - 1) + "}").has_value());
    // One array more makes kMaxDepth + 1 levels in all.
    EXPECT_THROW((void)SaveJson::ParseWrapped("{\"Data\": " + nested(SaveJson::kMaxDepth) + "}"),
                 SaveJson::FormatError);
    // Extreme depth must end in the same error and not exhaust the stack.
    EXPECT_THROW((void)SaveJson::Parse(nested(200000)), SaveJson::FormatError);
}
} // namespace Engine::Tests
