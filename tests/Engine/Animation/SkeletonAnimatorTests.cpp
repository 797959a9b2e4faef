/*
 * Checks the skeleton animator's track: the current entry, the queue behind it, named events,
 * completion and skins. Most tests switch to manual update, so time moves only through their own
 * Update calls and the frames of the runtime play no part. The fixture listens to both
 * notifications and collects the names in order, which lets a test compare a whole history at
 * once. Expected times follow from the durations in the small skeleton built below.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "engine/Animation/SkeletonAnimator.h"
#include "engine/Core/GameObject.h"

namespace
{
using namespace Engine;

// Builds fresh data on each call. The durations and event times are what the tests' numbers rest
// on, so changing one here changes the expected results further down.
SkeletonDataPtr Knight()
{
    auto data = std::make_shared<SkeletonData>();
    data->Name = "Knight";
    data->Skins = {"default", "gold"};
    data->Animations = {
        {"Show", 0.5f, {}},
        {"Walk", 1.0f, {{0.0f, "Step"}, {0.5f, "Step"}}},
        {"Idle", 2.0f, {}},
        {"Attack", 0.8f, {{0.3f, "Attack"}}},
    };
    return data;
}

class SkeletonAnimatorTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        skeleton = &GameObject::Create("Unit").AddComponent<SkeletonAnimator>();
        skeleton->SetSkeletonData(Knight());
        skeleton->EventFired.Add([this](const SkeletonEvent& e) { events.push_back(e.Name); });
        skeleton->Completed.Add([this](const SkeletonTrackEntry& e) { completed.push_back(e.Name()); });
    }
    // Sets names like the fight does: the first looping only when alone, the rest queued, the last looping.
    void SetSequence(const std::vector<std::string>& names)
    {
        // The list must not be empty, since the first name is read without a check.
        skeleton->SetAnimation(0, names[0], names.size() == 1);
        for (size_t i = 1; i < names.size(); ++i)
        {
            skeleton->AddAnimation(0, names[i], i == names.size() - 1);
        }
    }

    SkeletonAnimator* skeleton = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> completed;
};

TEST_F(SkeletonAnimatorTests, QueuedAnimationFollowsWithNoDelayAndTheLastLoops)
{
    skeleton->SetManualUpdate(true);
    SetSequence({"Show", "Walk"});
    EXPECT_EQ(skeleton->CurrentName(), "Show");
    EXPECT_EQ(skeleton->QueuedCount(), 1u);
    skeleton->Update(0.4f);
    EXPECT_EQ(skeleton->CurrentName(), "Show");
    // The total is now 0.6 s against a length of 0.5 s for "Show", so "Walk" begins with the 0.1 s
    // left over.
    skeleton->Update(0.2f);
    EXPECT_EQ(skeleton->CurrentName(), "Walk");
    EXPECT_NEAR(skeleton->GetCurrent()->TrackTime, 0.1f, 1e-5f) << "the left-over time carries on";
    // From 0.1 s to 5.1 s the one-second loop ends five times, which gives the five "Walk"
    // completions and leaves the track at 0.1 s again.
    skeleton->Update(5.0f);
    EXPECT_EQ(skeleton->CurrentName(), "Walk");
    EXPECT_TRUE(skeleton->GetCurrent()->Loop);
    EXPECT_NEAR(skeleton->GetCurrent()->TrackTime, 0.1f, 1e-4f);
    EXPECT_EQ(completed, (std::vector<std::string>{"Show", "Walk", "Walk", "Walk", "Walk", "Walk"}));
}

TEST_F(SkeletonAnimatorTests, NamedEventsFireAtTheirTimesEveryLoop)
{
    skeleton->SetManualUpdate(true);
    SetSequence({"Attack", "Idle"});
    skeleton->Update(0.29f);
    EXPECT_TRUE(events.empty());
    // The step goes from 0.29 s to 0.31 s and so crosses the event at 0.3 s.
    skeleton->Update(0.02f);
    EXPECT_EQ(events, (std::vector<std::string>{"Attack"}));
    // This finishes "Attack" and runs on into "Idle", which has no events; the count stays at one,
    // so the event was not repeated.
    skeleton->Update(3.0f);
    EXPECT_EQ(events.size(), 1u);

    events.clear();
    SetSequence({"Walk"});
    // Twenty steps make 2 s. The steps fall at 0, 0.5, 1 and 1.5 s, and the fifth is the one at
    // time zero of the third loop.
    for (int i = 0; i < 20; ++i)
    {
        skeleton->Update(0.1f);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"Step", "Step", "Step", "Step", "Step"}));
}

TEST_F(SkeletonAnimatorTests, NonLoopingAnimationHoldsItsEndAndCompletesOnce)
{
    skeleton->SetManualUpdate(true);
    skeleton->SetAnimation(0, "Show", false);
    // One second passes the end at 0.5 s. The time is held there, and the second update must not
    // report completion again.
    skeleton->Update(1.0f);
    skeleton->Update(1.0f);
    EXPECT_EQ(skeleton->CurrentName(), "Show");
    EXPECT_FLOAT_EQ(skeleton->GetCurrent()->TrackTime, 0.5f);
    EXPECT_TRUE(skeleton->GetCurrent()->IsComplete());
    EXPECT_EQ(completed, (std::vector<std::string>{"Show"}));
    // An animation queued behind one that has already ended starts with the next update.
    skeleton->AddAnimation(0, "Idle", true);
    skeleton->Update(0.1f);
    EXPECT_EQ(skeleton->CurrentName(), "Idle");
}

TEST_F(SkeletonAnimatorTests, SetAnimationReplacesTheQueueAndHandlersMaySetNewOnes)
{
    skeleton->SetManualUpdate(true);
    SetSequence({"Attack", "Idle"});
    // The handler replaces the sequence while Update is still delivering the event. Update has to
    // go on with the new entry: "Walk" is current and the queued "Idle" is gone.
    skeleton->EventFired.Add(
        [this](const SkeletonEvent& e)
        {
            if (e.Name == "Attack")
            {
                SetSequence({"Walk"});
            }
        });
    skeleton->Update(0.5f);
    EXPECT_EQ(skeleton->CurrentName(), "Walk");
    EXPECT_EQ(skeleton->QueuedCount(), 0u);
}

TEST_F(SkeletonAnimatorTests, AdvancesWithScaledTimeUnlessManual)
{
    skeleton->SetAnimation(0, "Idle", true);
    StepFrames(6, 0.1f);
    EXPECT_NEAR(skeleton->GetCurrent()->TrackTime, 0.6f, 1e-4f);
    // Six frames brought the track to 0.6 s. In manual mode six more leave it there, and only the
    // explicit Update moves it, from the assigned 1.5 s to 1.75 s.
    skeleton->SetManualUpdate(true);
    StepFrames(6, 0.1f);
    EXPECT_NEAR(skeleton->GetCurrent()->TrackTime, 0.6f, 1e-4f);
    skeleton->GetCurrent()->TrackTime = 1.5f;
    skeleton->Update(0.25f);
    EXPECT_NEAR(skeleton->GetCurrent()->TrackTime, 1.75f, 1e-4f);
}

TEST_F(SkeletonAnimatorTests, DataDurationsSkinsAndUnknownNames)
{
    EXPECT_FLOAT_EQ(skeleton->GetDuration("Idle"), 2.0f);
    EXPECT_THROW((void)skeleton->GetDuration("Fly"), std::invalid_argument);
    EXPECT_THROW(skeleton->SetAnimation(0, "Fly", true), std::invalid_argument);
    // The name is valid here; the call throws because of the track number, as this animator
    // accepts track 0.
    EXPECT_THROW(skeleton->SetAnimation(1, "Idle", true), std::invalid_argument);
    EXPECT_EQ(skeleton->Skin(), "default");
    EXPECT_TRUE(skeleton->SetSkin("gold"));
    // An unknown skin, unlike an unknown animation, does not throw: the call returns false, logs
    // an error and keeps the current skin.
    EXPECT_FALSE(skeleton->SetSkin("silver"));
    EXPECT_EQ(skeleton->Skin(), "gold");
    EXPECT_TRUE(Log->Contains(LogLevel::Error, "Skin 'silver' not found in skeleton 'Knight'"));

    skeleton->SetAnimation(0, "Walk", true);
    skeleton->SetSkeletonData(Knight());
    EXPECT_EQ(skeleton->CurrentName(), "") << "new data starts afresh";
    EXPECT_EQ(skeleton->Skin(), "default");
}
} // namespace
