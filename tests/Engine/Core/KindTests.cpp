#include <gtest/gtest.h>

#include "engine/Core/Kind.h"

namespace
{
// A hierarchy shaped like the game's states: a virtual marker base, interfaces beside it, classes derived from
// classes, so the part a cast finds sits at a different place in each class.
struct Marker
{
    virtual ~Marker() = default;
};
struct Publisher
{
    virtual ~Publisher() = default;
    int Published = 0;
};
struct Enterable : virtual Marker
{
    double Padding = 0.0;
};
struct Level : Enterable
{
    int Number = 0;
};
struct GuidedLevel : Level, Publisher
{
};
struct Menu : Publisher, Enterable
{
};
struct Unrelated : virtual Marker
{
};

TEST(KindTests, ExactKindIsTheMostDerivedClass)
{
    GuidedLevel guided;
    const Marker& seen = guided;
    EXPECT_EQ(Engine::KindOf(seen), Engine::KindOf<GuidedLevel>());
    EXPECT_TRUE(Engine::IsExactly<GuidedLevel>(seen));
    EXPECT_FALSE(Engine::IsExactly<Level>(seen));
    EXPECT_FALSE(Engine::IsExactly<Marker>(seen));
}

// Asked repeatedly through one static type, objects of several classes each find the same part a dynamic_cast
// finds, the first time and from what was kept for their class.
TEST(KindTests, KindCastFindsThePartADynamicCastFinds)
{
    Level level;
    GuidedLevel guided;
    Menu menu;
    Unrelated unrelated;
    Marker* objects[] = {&level, &guided, &menu, &unrelated};
    for (int round = 0; round < 3; ++round)
    {
        for (Marker* object : objects)
        {
            SCOPED_TRACE(Engine::KindOf(*object).name());
            EXPECT_EQ(Engine::KindCast<Level>(object), dynamic_cast<Level*>(object));
            EXPECT_EQ(Engine::KindCast<Publisher>(object), dynamic_cast<Publisher*>(object));
            EXPECT_EQ(Engine::KindCast<Enterable>(object), dynamic_cast<Enterable*>(object));
            const Marker* constant = object;
            EXPECT_EQ(Engine::KindCast<Publisher>(constant), dynamic_cast<const Publisher*>(constant));
            EXPECT_EQ(Engine::IsKind<Level>(*object), dynamic_cast<Level*>(object) != nullptr);
        }
    }
    GuidedLevel other;
    other.Published = 7;
    Marker* seen = &other;
    ASSERT_NE(Engine::KindCast<Publisher>(seen), nullptr);
    EXPECT_EQ(Engine::KindCast<Publisher>(seen)->Published, 7);
    EXPECT_EQ(Engine::KindCast<Level>(static_cast<Marker*>(nullptr)), nullptr);
}
} // namespace
