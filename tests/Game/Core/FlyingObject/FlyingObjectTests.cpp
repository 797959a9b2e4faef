/*
 * Checks single icon flights, in world space with a callback and in anchored space with a task,
 * and the two helpers around them: the random control point and the icon table. The flight tests
 * step frames until the flight reports its end, within a frame limit, so a flight that hangs fails
 * instead of blocking the run.
 */
#include "Core/FlyingObject/FlyingObject.h"

#include <gtest/gtest.h>

#include "Core/FlyingObject/FlyingCurrency.h"
#include "Core/FlyingObject/GameplayRewardsViewConfig.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/Log/LogLevel.h"
#include "engine/Random/Random.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

namespace
{
using Core::FlyingObject::FlyingObject;
using Core::FlyingObject::GameplayRewardsViewConfig;
using Core::FlyingObject::RewardViewConfig;

class FlyingObjectTests : public Testing::RuntimeFixture
{
protected:
    FlyingObject& MakeIcon()
    {
        // The icon needs a RectTransform as its root, because the anchored flights read and write
        // its anchored position.
        auto object = Engine::GameObject::CreateDetachedWith<Engine::RectTransform>("Icon");
        object->MoveToScene(*Scene);
        return object->AddComponent<FlyingObject>();
    }
};

TEST_F(FlyingObjectTests, WorldFlightEndsExactlyOnTheTargetAndReportsOnce)
{
    auto& icon = MakeIcon();
    icon.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    int arrived = 0;
    icon.FlyTo({10.0f, 5.0f, 0.0f}, 0.5f, [&] { ++arrived; });
    StepFrames(10);
    EXPECT_EQ(arrived, 0);

    ASSERT_TRUE(StepUntil([&] { return arrived > 0; }, 60));
    // The extra frames give a repeated callback the chance to show up before the count is checked.
    StepFrames(5);
    EXPECT_EQ(arrived, 1);
    EXPECT_LT((icon.GetTransform().Position() - Engine::Vector3(10.0f, 5.0f, 0.0f)).Magnitude(), 1e-4f);
}

TEST_F(FlyingObjectTests, AnchoredFlightStaysOnTheStraightLineAndCompletes)
{
    auto& icon = MakeIcon();
    icon.RectTransform().SetAnchoredPosition({0.0f, 0.0f});
    auto flight = icon.FlyToAnchoredAsync({100.0f, 50.0f, 0.0f}, 0.3f);
    bool offLine = false;
    StepUntil(
        [&]
        {
            auto p = icon.RectTransform().AnchoredPosition();
            // The line from (0, 0) to (100, 50) has y = x / 2, so at x = 40 the icon must be at y
            // = 20. The flag gathers over the polled frames, so a single stray position is enough
            // to fail the test.
            offLine = offLine || std::abs(p.y - p.x * 0.5f) > 1e-3f;
            return flight.IsCompleted();
        },
        60);

    ASSERT_TRUE(flight.IsCompleted());
    EXPECT_FALSE(offLine);
    EXPECT_NEAR(icon.RectTransform().AnchoredPosition().x, 100.0f, 1e-3f);
}

TEST_F(FlyingObjectTests, IconDestroyedMidFlightStillEndsTheWait)
{
    auto& icon = MakeIcon();
    auto flight = icon.FlyToAnchoredAsync({100.0f, 0.0f, 0.0f}, 1.0f);
    StepFrames(3);
    // The icon can no longer reach its target, yet whoever awaits the flight must be released
    // within a few frames.
    Engine::Object::Destroy(&icon.GetGameObject());

    EXPECT_TRUE(StepUntil([&] { return flight.IsCompleted(); }, 5));
}

TEST_F(FlyingObjectTests, ControlPointLiesWithinTheDrawnRanges)
{
    const Engine::Vector3 start(1.0f, 2.0f, 0.0f);
    const Engine::Vector3 d(10.0f, 0.0f, 0.0f);
    const Engine::Vector3 p(0.0f, 10.0f, 0.0f);
    // The point is random, so many draws are checked against the limits instead of one against a
    // fixed value.
    for (int i = 0; i < 200; ++i)
    {
        auto control = FlyingObject::RandomControlPoint(start, d, p);
        // With d of length 10, x lies 2 to 4 beyond the start, so between 3 and 5. Along p, also
        // of length 10, the point strays at most 4 to either side of y = 2, so between -2 and 6.
        EXPECT_GE(control.x, 1.0f + 2.0f - 1e-4f);
        EXPECT_LE(control.x, 1.0f + 4.0f + 1e-4f);
        EXPECT_LE(std::abs(control.y - 2.0f), 4.0f + 1e-4f);
    }
}

TEST_F(FlyingObjectTests, IconTableLooksUpByIdFallsBackToTheFirstAndAnswersNothingWhenEmpty)
{
    GameplayRewardsViewConfig table({RewardViewConfig{"money", nullptr}, RewardViewConfig{"wood", nullptr}});

    EXPECT_EQ(table.GetConfig("wood")->Id, "wood");
    // An unknown id yields the first entry plus a logged error, so callers still get something to
    // show; null comes back only when there is no first entry.
    EXPECT_EQ(table.GetConfig("gold")->Id, "money");
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "Not Found: gold. Ex: Sequence contains no matching element"));
    EXPECT_EQ(GameplayRewardsViewConfig().GetConfig("money"), nullptr);
}
} // namespace
