/*
 * Tests how the overlay covers the screen and lets taps through holes, using simulated clicks and
 * the click counter beneath the overlay. The limiters and the clickable area serve holes from a
 * pool: showing takes a hole, hiding gives it back, and its callback and look must not leak into
 * the next show. The cover is cut into rectangles around the visible holes, and that cutting is
 * also checked alone, without a scene. The last case follows which UI camera the overlay adopts as
 * scenes load.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CustomTools/TutorialUI/ClickableArea.h"
#include "CustomTools/TutorialUI/HoledCover.h"
#include "Hollin/Ui/Camera/UiCamera.h"
#include "OverlayFixture.h"
#include "engine/Camera/Camera.h"

namespace
{
using CustomTools::TutorialUI::ClickableArea;
using CustomTools::TutorialUI::HoledCover;
using Engine::Rect;
using Engine::Vector2;

// The ways of showing a hole, which differ in what they block: the limiter takes taps all over the
// screen, its no-raycast variant takes none, and the helper takes those on the hole alone.
enum class Tool
{
    Limiter,
    LimiterNoRaycast,
    Helper,
};

struct TapCase
{
    // Becomes part of the test name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* Name;
    Tool Shown;
    Vector2 Tap;
    int HoleCalls;
    // Taps expected to reach the game while the tool is shown, before everything is hidden.
    int GameClicks;
};

// The position is the hole's centre, so with the size below it spans x from 0 to 200 and y from
// 150 to 250. The taps at (190, 240) and (10, 160) are just inside, and those at (210, 200) and
// (100, 260) just outside.
constexpr Vector2 kHole{100.0f, 200.0f};
constexpr Vector2 kHoleSize{200.0f, 100.0f};

class TutorialUITapTests : public Testing::OverlayFixture, public ::testing::WithParamInterface<TapCase>
{
};

TEST_P(TutorialUITapTests, TapsReachTheHoleInsideAndTheGameOnlyWhereNothingCovers)
{
    const TapCase& tap = GetParam();
    int holeCalls = 0;
    auto onHole = [&holeCalls] { ++holeCalls; };
    switch (tap.Shown)
    {
    case Tool::Limiter:
        Overlay->GetVisibilityLimiter().ShowClickableAt(kHole, kHoleSize, onHole);
        break;
    case Tool::LimiterNoRaycast:
        Overlay->GetVisibilityLimiterNoRaycast().ShowAt(kHole, kHoleSize);
        break;
    case Tool::Helper:
        Overlay->ClickableArea().ShowClickableAt(kHole, kHoleSize, onHole);
        break;
    }
    StepFrames(1);
    Driver->ClickAt(Screen(tap.Tap));
    EXPECT_EQ(holeCalls, tap.HoleCalls);
    EXPECT_EQ(Game->Clicks, tap.GameClicks);

    // Once everything is hidden the game takes the pointer everywhere.
    Overlay->HideAll();
    StepFrames(1);
    Driver->ClickAt(Screen(tap.Tap));
    // The counter is not reset between the two taps, so the second one adds 1 to the expected
    // count.
    EXPECT_EQ(Game->Clicks, tap.GameClicks + 1);
}

INSTANTIATE_TEST_SUITE_P(Tools, TutorialUITapTests,
                         ::testing::Values(TapCase{"LimiterInside", Tool::Limiter, {190.0f, 240.0f}, 1, 0},
                                           TapCase{"LimiterOutside", Tool::Limiter, {210.0f, 200.0f}, 0, 0},
                                           TapCase{"LimiterFarAway", Tool::Limiter, {-400.0f, -800.0f}, 0, 0},
                                           TapCase{"NoRaycastInside", Tool::LimiterNoRaycast, {100.0f, 200.0f}, 0, 1},
                                           TapCase{"NoRaycastOutside", Tool::LimiterNoRaycast, {-400.0f, 0.0f}, 0, 1},
                                           TapCase{"HelperInside", Tool::Helper, {10.0f, 160.0f}, 1, 0},
                                           TapCase{"HelperOutside", Tool::Helper, {100.0f, 260.0f}, 0, 1}),
                         [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.Name); });

using TutorialUITests = Testing::OverlayFixture;

// Three holes shown together make the pool grow to three. After hiding, later shows reuse them
// from the first on, without creating more.
TEST_F(TutorialUITests, HolesComeFromAGrowingPoolAndFireOncePerShow)
{
    auto& limiter = Overlay->GetVisibilityLimiter();
    int calls = 0;
    std::vector<ClickableArea*> first;
    for (float x : {-300.0f, 0.0f, 300.0f})
    {
        first.push_back(&limiter.ShowClickableAt({x, 0.0f}, {100.0f, 100.0f}, [&calls] { ++calls; }));
    }
    EXPECT_EQ(limiter.Areas().Areas().size(), 3u);
    StepFrames(1);
    Driver->ClickAt(Screen({0.0f, 0.0f}));
    // The second tap hits the same hole but finds no callback, since a callback is used up by its
    // first click.
    Driver->ClickAt(Screen({0.0f, 0.0f}));
    EXPECT_EQ(calls, 1);

    limiter.Hide();
    ClickableArea& again = limiter.ShowClickableAt({0.0f, 0.0f}, {100.0f, 100.0f}, [] {});
    limiter.ShowAt({300.0f, 0.0f}, {100.0f, 100.0f});
    // The same address proves reuse: the hole shown first is also the first one handed out again.
    EXPECT_EQ(&again, first[0]);
    EXPECT_EQ(limiter.Areas().Areas().size(), 3u);
    // The pooled hole carries no callback of its last show, and its decorations are back.
    EXPECT_FALSE(first[1]->OneShotClicked.HasSubscribers());
    // Hides the decorations of the second hole. It takes two shows after the next Hide to reach
    // that hole again, because the first show is served by the hole before it.
    first[1]->HideAdditional();
    limiter.Hide();
    limiter.ShowAt({0.0f, 0.0f}, {10.0f, 10.0f});
    limiter.ShowAt({0.0f, 0.0f}, {10.0f, 10.0f});
    EXPECT_TRUE(first[1]->AdditionalView().front()->ActiveSelf());
}

TEST_F(TutorialUITests, AHoleClickThatShowsTheSameHoleAgainKeepsTheNewCallback)
{
    // Chained steps: the first click hides the limiter and shows the next hole, which the pool serves from the
    // very hole that was just clicked.
    auto& limiter = Overlay->GetVisibilityLimiter();
    std::vector<std::string> clicks;
    ClickableArea* second = nullptr;
    // The callback replaces itself while it is running. If the one-shot callback were cleared
    // after the call instead of before it, the new one would be lost and the second tap would
    // record nothing.
    ClickableArea& first = limiter.ShowClickableAt(
        {0.0f, 0.0f}, {100.0f, 100.0f},
        [&]
        {
            clicks.push_back("first");
            limiter.Hide();
            second = &limiter.ShowClickableAt({0.0f, 0.0f}, {100.0f, 100.0f}, [&] { clicks.push_back("second"); });
        });
    StepFrames(1);
    Driver->ClickAt(Screen({0.0f, 0.0f}));
    ASSERT_EQ(second, &first);
    Driver->ClickAt(Screen({0.0f, 0.0f}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TutorialUITests, ScaledShowShrinksToTheSizeAndStopsWhereItWasWhenHidden)
{
    auto& limiter = Overlay->GetVisibilityLimiterNoRaycast();
    limiter.ShowAtScaled({0.0f, 0.0f}, {120.0f, 80.0f}, 2.0f);
    // The reference stays good through the second show further down, because the pool hands out
    // the same hole again.
    auto& rect = limiter.Areas().Areas().front()->RectTransform();
    // The animation takes its first frame's step inside the show.
    EXPECT_NEAR(rect.SizeDelta().x, 240.0f, 120.0f / 12.0f + 0.01f);
    // The width has 240 - 120 = 120 to shrink and the height 160 - 80 = 80, so the tolerances
    // allow a twelfth of the way, 10 and about 6.7.
    EXPECT_NEAR(rect.SizeDelta().y, 160.0f, 80.0f / 12.0f + 0.01f);
    StepFrames(6, 1.0f / 60.0f);
    float halfway = rect.SizeDelta().x;
    EXPECT_LT(halfway, 240.0f);
    EXPECT_GT(halfway, 120.0f);
    limiter.Hide();
    // Enough frames to finish the animation if hiding had not stopped it.
    StepFrames(30);
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, halfway);

    limiter.ShowAtScaled({0.0f, 0.0f}, {120.0f, 80.0f}, 2.0f);
    StepFrames(20);
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, 120.0f);
    EXPECT_FLOAT_EQ(rect.SizeDelta().y, 80.0f);
}

TEST_F(TutorialUITests, CoverColourSetForOneShowOnly)
{
    auto& limiter = Overlay->GetVisibilityLimiter();
    limiter.ShowBackground();
    limiter.SetBackgroundColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(limiter.Background()->GetColor().a, 0.0f);
    // Hiding ends the colour override, so the next show starts from the default colour.
    limiter.Hide();
    limiter.ShowAt({0.0f, 0.0f}, {100.0f, 100.0f});
    EXPECT_EQ(limiter.Background()->GetColor(), limiter.DefaultColor());
}

TEST_F(TutorialUITests, CoverIsDrawnAroundTheVisibleHolesOnly)
{
    auto& limiter = Overlay->GetVisibilityLimiter();
    limiter.ShowAt({0.0f, 0.0f}, {200.0f, 100.0f});
    limiter.ShowAt({-300.0f, 500.0f}, {100.0f, 100.0f});
    StepFrames(1);
    float covered = 0.0f;
    // The pieces use the same centre-based coordinates as the holes, so the hole centres can be
    // tested against them directly.
    for (const Rect& piece : limiter.Background()->Pieces())
    {
        covered += piece.width * piece.height;
        for (Vector2 inside : {Vector2{0.0f, 0.0f}, Vector2{-300.0f, 500.0f}})
        {
            EXPECT_FALSE(piece.Contains(inside)) << piece.x << "," << piece.y;
        }
    }
    // The sum is 2,073,600 - 20,000 - 10,000 = 2,043,600. Overlapping pieces would exceed it and
    // gaps would fall short.
    EXPECT_FLOAT_EQ(covered, 1080.0f * 1920.0f - 200.0f * 100.0f - 100.0f * 100.0f);
}

TEST(HoledCoverTests, SubtractKeepsEverythingOutsideTheHolesOnce)
{
    struct Case
    {
        std::vector<Rect> Holes;
        // The area left outside the holes, which the returned pieces must add up to.
        float Uncovered;
        // An upper bound, so the way of cutting may change as long as it doesn't produce more
        // pieces.
        size_t MaxPieces;
    };
    const Rect area(0.0f, 0.0f, 100.0f, 100.0f);
    // Holes are clipped to the area: the one at (-50, -50) removes only its 50 by 50 corner,
    // 2,500. The two overlapping holes share a 20 by 20 square, so 400 is added back to avoid
    // subtracting it twice. A hole over the whole area leaves no piece.
    const std::vector<Case> cases{
        {{}, 10000.0f, 1},
        {{Rect(40.0f, 40.0f, 20.0f, 20.0f)}, 10000.0f - 400.0f, 4},
        {{Rect(-50.0f, -50.0f, 100.0f, 100.0f)}, 10000.0f - 2500.0f, 2},
        {{Rect(200.0f, 200.0f, 10.0f, 10.0f)}, 10000.0f, 1},
        {{Rect(10.0f, 10.0f, 30.0f, 30.0f), Rect(20.0f, 20.0f, 30.0f, 30.0f)}, 10000.0f - 900.0f - 900.0f + 400.0f, 9},
        {{Rect(0.0f, 0.0f, 100.0f, 100.0f)}, 0.0f, 0},
    };
    for (size_t i = 0; i < cases.size(); ++i)
    {
        auto pieces = HoledCover::Subtract(area, cases[i].Holes);
        float total = 0.0f;
        for (const Rect& piece : pieces)
        {
            total += piece.width * piece.height;
        }
        EXPECT_FLOAT_EQ(total, cases[i].Uncovered) << "case " << i;
        EXPECT_LE(pieces.size(), cases[i].MaxPieces) << "case " << i;
    }
}

TEST_F(TutorialUITests, AdoptsTheLastUiCameraOfTheLoadedScenes)
{
    // Builds a scene with the given number of marked cameras and then announces it through the
    // fake loader. The cameras must exist before the announcement, which is when the overlay looks
    // for them.
    auto addScene = [this](const char* name, int cameras)
    {
        auto& scene = Runtime->CreateScene(name, 2, true);
        std::vector<Engine::Camera*> made;
        for (int i = 0; i < cameras; ++i)
        {
            auto& object = Engine::GameObject::Create("UI Camera", scene);
            made.push_back(&object.AddComponent<Engine::Camera>());
            object.AddComponent<Hollin::Ui::UiCamera>();
        }
        Loader->RaiseLoaded(scene);
        return made;
    };
    EXPECT_EQ(Overlay->Camera(), nullptr);
    auto menu = addScene("Menu", 2);
    EXPECT_EQ(Overlay->Camera(), menu.back());
    // A scene without a UI camera leaves the earlier choice in place.
    addScene("Plain", 0);
    EXPECT_EQ(Overlay->Camera(), menu.back());
    auto gameplay = addScene("GameplayUI", 1);
    EXPECT_EQ(Overlay->Camera(), gameplay.back());
}
} // namespace
