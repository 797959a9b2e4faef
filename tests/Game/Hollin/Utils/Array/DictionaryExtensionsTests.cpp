/*
 * Merges, extends and walks dictionaries, with most results compared as dumped JSON text. A dump
 * lists keys in insertion order, so one string checks values and order together. The cases centre
 * on what happens to keys present on both sides, to null arguments and to work already done when
 * an operation fails midway.
 */
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Utils/Array/DictionaryExtensions.h"

using namespace Hollin::Utils;

namespace
{
// Shared pointers let the merge test tell a new dictionary from one of the arguments handed back.
std::shared_ptr<ObjectDictionary> Dict(ObjectDictionary value)
{
    return std::make_shared<ObjectDictionary>(std::move(value));
}
} // namespace

TEST(DictionaryExtensionsTests, MergeWithPrefersSourceAndSharesALoneArgument)
{
    auto source = Dict({{"a", 1}, {"b", 2}});
    auto other = Dict({{"b", 9}, {"c", 3}});
    // "b" is in both, and the source's 2 wins over 9; "c" is appended after the source's keys.
    auto merged = DictionaryExtensions::MergeWith(source, other);
    EXPECT_EQ(merged->dump(), R"({"a":1,"b":2,"c":3})");
    EXPECT_NE(merged, source);
    // With one side null the other pointer itself is returned, not a copy, so later changes to the
    // result also change that argument.
    EXPECT_EQ(DictionaryExtensions::MergeWith<ObjectDictionary>(nullptr, other), other);
    EXPECT_EQ(DictionaryExtensions::MergeWith<ObjectDictionary>(source, nullptr), source);
    EXPECT_EQ(source->dump(), R"({"a":1,"b":2})");
}

TEST(DictionaryExtensionsTests, AddRangeStopsAtADuplicateAndKeepsWhatItAdded)
{
    ObjectDictionary target{{"b", 0}};
    ObjectDictionary toAdd{{"a", 1}, {"b", 2}, {"c", 3}};
    // Entries go in one by one: "a" is added, "b" already exists and throws, "c" is never reached.
    // Nothing is rolled back, so a caller that catches this holds a partly extended target.
    EXPECT_THROW(DictionaryExtensions::AddRange(target, &toAdd), std::invalid_argument);
    EXPECT_EQ(target.dump(), R"({"b":0,"a":1})");
    // A null range is accepted and adds nothing.
    DictionaryExtensions::AddRange(target, static_cast<const ObjectDictionary*>(nullptr));

    std::map<std::string, int> map{{"x", 1}};
    std::map<std::string, int> more{{"x", 5}, {"y", 2}};
    // The existing "x" keeps 1 instead of taking 5, and only "y" is added. After that both keys
    // exist, so the strict AddRange below throws.
    DictionaryExtensions::AddRangeNewOnly(map, &more);
    EXPECT_EQ(map, (std::map<std::string, int>{{"x", 1}, {"y", 2}}));
    EXPECT_THROW(DictionaryExtensions::AddRange(map, &more), std::invalid_argument);
}

TEST(DictionaryExtensionsTests, GetOrAddDictByKey)
{
    ObjectDictionary payload{{"text", "hello"}};
    // The missing key gets an empty object, and the pointer leads to the stored entry itself,
    // which is why the write through it appears in the dump.
    ObjectDictionary* nested = DictionaryExtensions::GetOrAddDictByKey(payload, "level");
    ASSERT_NE(nested, nullptr);
    (*nested)["number"] = 3;
    EXPECT_EQ(DictionaryExtensions::GetOrAddDictByKey(payload, "level"), &payload["level"]);
    // "text" holds a string, so there is no dictionary to return; the result is null and the
    // string is left as it was.
    EXPECT_EQ(DictionaryExtensions::GetOrAddDictByKey(payload, "text"), nullptr);
    EXPECT_EQ(payload.dump(), R"({"text":"hello","level":{"number":3}})");
}

TEST(DictionaryExtensionsTests, ForEachLetsTheActionFailureOut)
{
    std::vector<int> seen;
    EXPECT_THROW(DictionaryExtensions::ForEach(std::vector<int>{1, 2, 3},
                                               [&](int v)
                                               {
                                                   seen.push_back(v);
                                                   // The value is recorded before the throw, so seen
                                                   // ends with 2, and the absent 3 shows that the loop
                                                   // stopped there.
                                                   if (v == 2)
                                                   {
                                                       throw std::runtime_error("stop");
                                                   }
                                               }),
                 std::runtime_error);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}
