/*
 * Runs the progress bar on a three-wave level and watches its markers and its fill image.
 * OnGameStart creates one marker per wave, each later Prepare fills the bar up to the wave just
 * passed, and a win completes all markers. The fill takes several frames and the markers are
 * completed only once it has run, so the tests step frames before they check. A new update cuts
 * off a running fill, and with it the marks that fill would have made.
 */
#include "Core/WavesProgressBar/WavesProgressBar.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Hollin/Services/ObjectSpawner.h"
#include "Support/Game/TestLevels.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/DI/Container.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

namespace
{
using Core::GameLoop::GameplayStage;
using Core::GameLoop::LevelEndResult;
using Core::WavesProgressBar::WaveProgressPoint;
using ::testing::ElementsAre;

class WavesProgressBarTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        _container = std::make_shared<Engine::DI::Container>(nullptr, "GameplayUI");
        // The bar's container needs the spawner bound before the bar is added to it.
        _container->Bind<Hollin::Services::ObjectSpawner>().As<Hollin::Services::IObjectSpawner>();
        auto canvas = Engine::GameObject::CreateDetachedWith<Engine::RectTransform>("Canvas");
        canvas->MoveToScene(*Scene);
        // The cast to a reference throws if the canvas had a plain transform, so a wrong setup
        // stops here and not in a later check.
        dynamic_cast<Engine::RectTransform&>(canvas->GetTransform()).SetSizeDelta({600.0f, 100.0f});
        // The markers' parent is 600 wide, a width that three waves divide into even steps of 200.
        auto& markers = Rect("Markers", canvas->GetTransform(), {600.0f, 40.0f});
        _fill = &Rect("Fill", canvas->GetTransform(), {600.0f, 16.0f}).GetGameObject().AddComponent<Engine::Image>();
        _markers = &markers;
        // The template for one marker: the callback builds a "Tick" child and hands it to the
        // point as the view for its completed look.
        auto marker =
            std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
                "Marker",
                [](Engine::GameObject& root)
                {
                    auto& tick = Engine::GameObject::Create("Tick", root.GetTransform());
                    root.AddComponent<WaveProgressPoint>().SetCompletedView(&tick);
                }));
        auto& object = Engine::GameObject::Create("Bar");
        _bar = &_container->AddComponent<Core::WavesProgressBar::WavesProgressBar>(object);
        _bar->Setup(_markers, marker, _fill);
        _level = Testing::MakeTestLevel(1, 3);
    }

    static Engine::RectTransform& Rect(const std::string& name, Engine::Transform& parent, Engine::Vector2 size)
    {
        auto& object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, &parent);
        auto& rect = dynamic_cast<Engine::RectTransform&>(object.GetTransform());
        rect.SetSizeDelta(size);
        return rect;
    }

    void Stage(GameplayStage stage, int waveIndex) { _bar->OnStageStart(stage, _level->Waves()[waveIndex]); }
    // Gives the completed flags in wave order, so one comparison covers the whole row.
    std::vector<bool> Completed() const
    {
        std::vector<bool> result;
        for (const auto& view : _bar->Views())
        {
            result.push_back(view.Get()->IsCompleted);
        }
        return result;
    }

    std::shared_ptr<Engine::DI::Container> _container;
    Engine::RectTransform* _markers = nullptr;
    Engine::Image* _fill = nullptr;
    Core::WavesProgressBar::WavesProgressBar* _bar = nullptr;
    std::shared_ptr<Meta::LevelConfig> _level;
};

TEST_F(WavesProgressBarTests, MarkersSitAtEqualStepsWithTheFirstDrawnOnTop)
{
    _bar->OnGameStart(_level);

    ASSERT_EQ(_bar->Views().size(), 3u);
    std::vector<float> xs;
    std::vector<size_t> siblings;
    for (const auto& view : _bar->Views())
    {
        xs.push_back(view.Get()->RectTransform().AnchoredPosition().x);
        siblings.push_back(view.Get()->GetTransform().GetSiblingIndex());
    }
    // Marker i sits at (i + 1) * 600 / 3, so the first is one step in and the last lies at the
    // right end of the bar.
    EXPECT_THAT(xs, ElementsAre(200.0f, 400.0f, 600.0f));
    // The highest sibling index is drawn last and therefore on top. The order is turned round so
    // that the first marker gets index 2.
    EXPECT_THAT(siblings, ElementsAre(2u, 1u, 0u));
    EXPECT_THAT(Completed(), ElementsAre(false, false, false));
}

TEST_F(WavesProgressBarTests, FillsToThePassedWaveAtEachPrepareAndToTheEndOnAWin)
{
    _bar->OnGameStart(_level);
    struct Step
    {
        GameplayStage Stage;
        int Wave;
        float Fill;
        std::vector<bool> Done;
    };
    // Prepare of wave index 1 means wave 0 is passed: one marker done and 200 / 600 filled. Action
    // changes nothing, and Prepare of the first wave leaves the bar empty because no wave lies
    // behind it.
    const std::vector<Step> steps{
        {GameplayStage::Prepare, 0, 0.0f, {false, false, false}},
        {GameplayStage::Action, 0, 0.0f, {false, false, false}},
        {GameplayStage::Prepare, 1, 200.0f / 600.0f, {true, false, false}},
        {GameplayStage::Action, 1, 200.0f / 600.0f, {true, false, false}},
        {GameplayStage::Prepare, 2, 400.0f / 600.0f, {true, true, false}},
    };
    for (const auto& step : steps)
    {
        Stage(step.Stage, step.Wave);
        // Long enough for the fill to end, so the amount and the marks are compared at rest.
        StepFrames(30);
        EXPECT_NEAR(_fill->FillAmount(), step.Fill, 1e-5f) << "wave " << step.Wave;
        EXPECT_EQ(Completed(), step.Done) << "wave " << step.Wave;
    }

    // Losing or leaving must not move the bar, which stays at the two passed waves.
    _bar->OnGameOver(LevelEndResult::Lose);
    _bar->OnGameOver(LevelEndResult::Abandon);
    StepFrames(30);
    EXPECT_NEAR(_fill->FillAmount(), 400.0f / 600.0f, 1e-5f);

    _bar->OnGameOver(LevelEndResult::Win);
    StepFrames(30);
    EXPECT_NEAR(_fill->FillAmount(), 1.0f, 1e-5f);
    EXPECT_THAT(Completed(), ElementsAre(true, true, true));
}

TEST_F(WavesProgressBarTests, NewUpdateStopsTheRunningFillBeforeItMarks)
{
    _bar->OnGameStart(_level);
    Stage(GameplayStage::Action, 0);
    Stage(GameplayStage::Prepare, 1);
    // After 3 frames the fill towards the first marker is still running, and that marker is not
    // yet completed.
    StepFrames(3);
    _bar->OnGameOver(LevelEndResult::Win);
    StepFrames(3);
    // The win has cut off the first fill, and its own is not over after 3 more frames, so no
    // marker is completed yet.
    EXPECT_THAT(Completed(), ElementsAre(false, false, false));

    StepFrames(30);
    EXPECT_THAT(Completed(), ElementsAre(true, true, true));
    // The win's fill ends at the first marker, 200 / 600, even though all three markers are then
    // completed.
    EXPECT_NEAR(_fill->FillAmount(), 200.0f / 600.0f, 1e-5f);
}
} // namespace
