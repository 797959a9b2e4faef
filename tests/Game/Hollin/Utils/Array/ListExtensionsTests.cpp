/*
 * Exercises random picks, shuffling, nearest-point searches, a maximum by key and an index lookup
 * on small literal lists. Random results are checked by properties such as membership,
 * distinctness and sorted content, or by giving two generators the same seed. The searches share
 * one tie rule, that the earlier element wins. They differ on empty input, where some return a
 * default value and others throw, so each case is pinned down here.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Utils/Array/IPosition.h"
#include "Hollin/Utils/Array/ListExtensions.h"

using namespace Hollin::Utils;
using Engine::Vector3;

namespace
{
// A minimal positioned item for the overloads that read Position() from pointers; Name tells which
// item came back.
class Marker : public IPosition
{
public:
    Marker(std::string name, Vector3 position) : Name(std::move(name)), _position(position) {}
    [[nodiscard]] Vector3 Position() const override { return _position; }
    std::string Name;

private:
    Vector3 _position;
};

// The by-value parameter leaves the caller's vector alone. Sorting takes the random order out of a
// comparison.
std::vector<int> Sorted(std::vector<int> values)
{
    std::ranges::sort(values);
    return values;
}
} // namespace

TEST(ListExtensionsTests, RandomElementOfAnEmptySequenceIsTheDefault)
{
    Engine::SeededRandom rand(1);
    EXPECT_EQ(ListExtensions::GetRandomElement(std::vector<int>{}), 0);
    EXPECT_EQ(ListExtensions::GetRandomElement(std::vector<std::string>{}, rand), "");
    EXPECT_EQ(ListExtensions::GetRandomElement(std::vector<Marker*>{}), nullptr);
    std::set<int> seen;
    // 200 draws from three values make missing one of them practically impossible, so the set
    // shows that each can be picked and that nothing else is.
    for (int i = 0; i < 100; ++i)
    {
        seen.insert(ListExtensions::GetRandomElement(std::vector<int>{4, 5, 6}));
        seen.insert(ListExtensions::GetRandomElement(std::vector<int>{4, 5, 6}, rand));
    }
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));
}

TEST(ListExtensionsTests, RandomElementsAreDistinctAndCapped)
{
    std::vector<int> three{1, 2, 3};
    Engine::SeededRandom rand(5);
    // Asking for 5 of 3 returns all three, once each; zero and negative counts give an empty
    // result.
    EXPECT_EQ(Sorted(ListExtensions::GetRandomElements(three, 5)), three);
    EXPECT_EQ(Sorted(ListExtensions::GetRandomElements(three, 5, rand)), three);
    EXPECT_TRUE(ListExtensions::GetRandomElements(three, 0).empty());
    EXPECT_TRUE(ListExtensions::GetRandomElements(three, -2, rand).empty());
    std::vector<int> two = ListExtensions::GetRandomElements(three, 2);
    EXPECT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
}

TEST(ListExtensionsTests, ShuffleIsAPermutationAndRepeatsWithTheSameSeed)
{
    std::vector<int> values{1, 2, 3, 4, 5, 6, 7, 8};
    // values must still be in ascending order for this to hold, so Shuffle has to return a new
    // list and not reorder its argument.
    EXPECT_EQ(Sorted(ListExtensions::Shuffle(values)), values);
    // Two generators are needed because a single one would have moved on after the first shuffle.
    Engine::SeededRandom a(42);
    Engine::SeededRandom b(42);
    EXPECT_EQ(ListExtensions::Shuffle(values, a), ListExtensions::Shuffle(values, b));
}

TEST(ListExtensionsTests, ClosestPointKeepsTheEarlierOfEquals)
{
    std::vector<Vector3> points{{2, 0, 0}, {-2, 0, 0}, {5, 0, 0}, {1, 1, 0}};
    // (1, 1, 0) lies at about 1.41 from the origin, nearer than the two points at 2.
    EXPECT_EQ(ListExtensions::GetClosest(points, Vector3::Zero()), Vector3(1, 1, 0));
    EXPECT_EQ(ListExtensions::GetClosest(std::vector<Vector3>{{2, 0, 0}, {-2, 0, 0}}, Vector3::Zero()),
              Vector3(2, 0, 0));
    // The empty result is the zero vector, not the reference point that was passed in.
    EXPECT_EQ(ListExtensions::GetClosest(std::vector<Vector3>{}, Vector3(3, 3, 3)), Vector3::Zero());
    // The counted form returns the nearest first and keeps list order among equals, so (2, 0, 0)
    // comes before (-2, 0, 0). A count of 9 is capped at the four points there are.
    EXPECT_EQ(ListExtensions::GetClosest(points, Vector3::Zero(), 3),
              (std::vector<Vector3>{{1, 1, 0}, {2, 0, 0}, {-2, 0, 0}}));
    EXPECT_EQ(ListExtensions::GetClosest(points, Vector3::Zero(), 9).size(), 4u);
}

TEST(ListExtensionsTests, ClosestPositionItems)
{
    Marker a("a", {3, 0, 0});
    Marker b("b", {1, 0, 0});
    Marker c("c", {-1, 0, 0});
    std::vector<Marker*> items{&a, &b, &c};
    EXPECT_EQ(ListExtensions::GetClosestPos(items, Vector3::Zero())->Name, "b");
    // Unlike GetClosest, this form throws on an empty list, so callers have to check for that
    // first.
    EXPECT_THROW((void)ListExtensions::GetClosestPos(std::vector<Marker*>{}, Vector3::Zero()), std::logic_error);
    // b and c lie exactly 1 away, and a radius of 1 leaves them out: the distance must be strictly
    // smaller than the range.
    EXPECT_EQ(ListExtensions::GetAllInRangePos(items, Vector3::Zero(), 1.0f), std::vector<Marker*>{});
    EXPECT_EQ(ListExtensions::GetAllInRangePos(items, Vector3::Zero(), 1.5f), (std::vector<Marker*>{&b, &c}));
}

TEST(ListExtensionsTests, ClosestSimpleReplacesOnlyOnStrictlySmaller)
{
    std::vector<std::string> names{"far", "left", "right"};
    // "left" and "right" are both 1 from the origin, so only the list order decides between them.
    auto position = [](const std::string& n)
    { return n == "far" ? Vector3(9, 0, 0) : (n == "left" ? Vector3(-1, 0, 0) : Vector3(1, 0, 0)); };
    EXPECT_EQ(ListExtensions::GetClosestSimple(names, Vector3::Zero(), position), "left");
    EXPECT_EQ(ListExtensions::GetClosestSimple(std::vector<std::string>{}, Vector3::Zero(), position), "");
}

TEST(ListExtensionsTests, MaxByKeepsTheFirstOfEqualKeys)
{
    struct Row
    {
        std::string Name;
        int Key;
    };
    std::vector<Row> rows{{"a", 3}, {"b", 5}, {"c", 5}};
    // "b" and "c" share the key 5; a later row has to be strictly greater to take over.
    EXPECT_EQ(ListExtensions::MaxBy(rows, [](const Row& r) { return r.Key; }).Name, "b");
    // EXPECT_THROW checks only the type, so the message is compared in a catch block, and FAIL
    // covers the case where nothing is thrown.
    try
    {
        (void)ListExtensions::MaxBy(std::vector<Row>{}, [](const Row& r) { return r.Key; });
        FAIL();
    }
    catch (const std::logic_error& e)
    {
        EXPECT_STREQ(e.what(), "Sequence contains no elements");
    }
}

TEST(ListExtensionsTests, ItemIndexGoesByIdentity)
{
    auto a = std::make_shared<int>(1);
    auto b = std::make_shared<int>(1);
    std::vector<std::shared_ptr<int>> list{a, b};
    // Both pointers hold 1, so a comparison by value would have stopped at index 0.
    EXPECT_EQ(ListExtensions::GetItemIndex(list, b), 1);
    EXPECT_EQ(ListExtensions::GetItemIndex(list, std::make_shared<int>(1)), -1);
    std::vector<int> values{7, 7};
    int seven = 7;
    // For plain values identity means the address: values[1] is found at 1 although values[0] is
    // equal. The separate variable seven has the same value but isn't an element, hence -1.
    // Callers must pass a reference into the list itself.
    EXPECT_EQ(ListExtensions::GetItemIndex(values, values[1]), 1);
    EXPECT_EQ(ListExtensions::GetItemIndex(values, seven), -1);
}
