/*
 * Drives the level start banner and the level number label frame by frame on a bare runtime, with
 * no scene loaded. The fixture builds a one-clip animation on an inactive banner object and hands
 * both to the view, so whether the banner is active tells whether a run is going. The tests start
 * a run, step a set time and look at the banner again. Two of them also demand an empty log, so a
 * replaced or cancelled run must end without reporting anything.
 */
#include "Ui/InGame/LevelStartView/LevelStartView.h"

#include <memory>

#include <gtest/gtest.h>

#include "Support/Game/TestLevels.h"
#include "Support/RuntimeFixture.h"
#include "Ui/InGame/LevelStartView/LevelNumberView.h"
#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Core/GameObject.h"
#include "engine/Ui/Text.h"

namespace
{
constexpr float kClipLength = 1.0f;

class LevelStartViewTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        Banner = &Engine::GameObject::Create("Banner");
        auto& animation = Banner->AddComponent<Engine::Animation>();
        auto clip = std::make_shared<Engine::AnimationClip>("Show");
        clip->SetLength(kClipLength);
        animation.AddClip(clip);
        // The banner starts hidden, so finding it active later proves that OnGameStart switched it
        // on.
        Banner->SetActive(false);
        View = &Engine::GameObject::Create("LevelStartView")
                    .AddComponentWith<Ui::InGame::LevelStartView>(
                        [&](Ui::InGame::LevelStartView& view)
                        {
                            view.Construct(nullptr);
                            view.Setup(&animation, clip);
                        });
        Level = Testing::MakeTestLevel(7, 1);
    }

    // Turns seconds into frames at 60 per second. Adding 0.5 before the cast rounds to the nearest
    // frame: 0.8 s gives 48 even if the float product lands just below it.
    void Wait(float seconds) { StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    Engine::GameObject* Banner = nullptr;
    Ui::InGame::LevelStartView* View = nullptr;
    std::shared_ptr<Meta::LevelConfig> Level;
};

TEST_F(LevelStartViewTests, WithoutALoadingScreenTheBannerPlaysAtOnceAndHidesAtTheClipsEnd)
{
    View->OnGameStart(Level);
    EXPECT_TRUE(Banner->ActiveSelf());
    Wait(kClipLength - 0.2f);
    EXPECT_TRUE(Banner->ActiveSelf());
    Wait(0.4f);
    EXPECT_FALSE(Banner->ActiveSelf());
}

TEST_F(LevelStartViewTests, ASecondStartReplacesTheRunningBanner)
{
    View->OnGameStart(Level);
    Wait(0.5f);
    View->OnGameStart(Level);
    // The first run would have ended by now; the second one still plays.
    Wait(kClipLength - 0.2f);
    // The first run began 1.3 s ago and the second 0.8 s ago, with a clip of 1 s.
    EXPECT_TRUE(Banner->ActiveSelf());
    Wait(0.4f);
    EXPECT_FALSE(Banner->ActiveSelf());
    EXPECT_TRUE(Log->Entries().empty());
}

TEST_F(LevelStartViewTests, ForceHideHidesAtOnceAndEndsTheRunQuietly)
{
    View->OnGameStart(Level);
    Wait(0.3f);
    View->ForceHide();
    EXPECT_FALSE(Banner->ActiveSelf());
    // Steps past the moment the cancelled run would have ended by itself, so a late effect of it
    // would show here.
    Wait(kClipLength);
    EXPECT_FALSE(Banner->ActiveSelf());
    EXPECT_TRUE(Log->Entries().empty());
}

TEST_F(LevelStartViewTests, LevelNumberReadsLevelAndTheNumber)
{
    auto& label = Engine::GameObject::Create("Number").AddComponent<Engine::Text>();
    auto& number = label.GetGameObject().AddComponent<Ui::InGame::LevelNumberView>();
    number.SetLabel(&label);
    number.OnGameStart(Level);
    EXPECT_EQ(label.GetText(), "Level 7");
}
} // namespace
