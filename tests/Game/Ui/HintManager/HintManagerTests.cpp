/*
 * Checks the life of hint bubbles: how they are spawned from a template, shown on an element,
 * moved, timed out, pressed away, destroyed and kept inside the screen. The fixture builds a
 * canvas with two elements and a code-made template, and the tests go through the manager's static
 * calls. The manager holds at most one live bubble per template, so the template object itself is
 * the key that decides whether a bubble is reused. Bubbles may be destroyed during a test, so they
 * are watched through weak references and frames are stepped before their absence is checked.
 */
#include "Ui/HintManager/HintManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Ui/PopupManager/PopUpManager.h"
#include "Hollin/Ui/PopupManager/Popup.h"
#include "Support/RuntimeFixture.h"
#include "Ui/HintManager/HideAllHintsTrigger.h"
#include "Ui/HintManager/HintView.h"
#include "Ui/HintManager/PopupOpenHintListener.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/DI/Container.h"
#include "engine/Input/Input.h"
#include "engine/Input/Screen.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"

namespace
{
using Ui::HintManager::HintManager;
using Ui::HintManager::HintView;

constexpr float kBubbleWidth = 200.0f;
constexpr auto kScreenWidth = static_cast<float>(Engine::Screen::kDefaultWidth);

// The smallest popup that can be handed to the popup event; showing it does no more than switch
// its object on.
class TestPopup : public Hollin::Ui::Popup
{
public:
    void Show() override { GetGameObject().SetActive(true); }
};

// A text bubble: a description label in the bubble's rectangle, inside the content rectangle; turning both keeps
// the bubble upright on screen while its shifts run the other way.
std::shared_ptr<const Engine::ObjectTemplate> BubbleTemplate(float hideDelay = HintView::kDefaultHideDelay)
{
    return std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
        "Bubble",
        [hideDelay](Engine::GameObject& root)
        {
            auto& content = Engine::GameObject::CreateWith<Engine::RectTransform>("Content", &root.GetTransform());
            auto& bubble = Engine::GameObject::CreateWith<Engine::RectTransform>("Frame", &content.GetTransform());
            auto& frame = dynamic_cast<Engine::RectTransform&>(bubble.GetTransform());
            frame.SetSizeDelta({kBubbleWidth, 80.0f});
            auto& label = Engine::GameObject::CreateWith<Engine::RectTransform>("Text", &frame);
            auto& view = root.AddComponent<HintView>();
            // The view gets the label, the frame and the content separately: the text goes into
            // the first, and the edge tests measure the shift on the second.
            view.Setup(&label.AddComponent<Engine::Text>(), &frame,
                       &dynamic_cast<Engine::RectTransform&>(content.GetTransform()));
            view.SetHideDelay(hideDelay);
        }));
}

class HintManagerTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // The canvas is created detached with a rectangle as its transform, then moved into the
        // test scene. Both buttons hang below it, so bubbles spawned on them end up under a canvas
        // as well.
        auto canvas = Engine::GameObject::CreateDetachedWith<Engine::RectTransform>("Canvas");
        canvas->MoveToScene(*Scene);
        canvas->AddComponent<Engine::Canvas>();
        Canvas = &canvas->GetTransform();
        ButtonA = &Engine::GameObject::CreateWith<Engine::RectTransform>("A", Canvas).GetTransform();
        ButtonB = &Engine::GameObject::CreateWith<Engine::RectTransform>("B", Canvas).GetTransform();
        Prefab = BubbleTemplate();
    }
    void TearDown() override
    {
        // The time scale is global state. Without this reset, the paused case would leave it at
        // zero for the tests that run after it.
        Engine::Time::SetTimeScale(1.0f);
        RuntimeFixture::TearDown();
    }

    // Spawns a bubble without showing its text, which lets a test turn it before the first show. A
    // null result is recorded as a failure, but the reference is still formed from it.
    HintView& Spawn(Engine::Transform& parent, const std::shared_ptr<const Engine::ObjectTemplate>& prefab)
    {
        auto* view = HintManager::SpawnHint<HintView>(prefab, parent, nullptr);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    HintView& ShowOn(Engine::Transform& parent)
    {
        auto& view = Spawn(parent, Prefab);
        view.Show("Gears turn the fort.");
        return view;
    }
    // Turns seconds into frames at 60 per second. Adding 0.5 before the cast rounds to the nearest
    // frame, so 0.2 seconds gives 12 frames even if the float product lands slightly below 12.
    void Wait(float seconds) { StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // The button goes down in one frame and up in the next, so that the code under test sees both
    // states rather than just the last one fed.
    void Press()
    {
        Engine::Input::FeedMouseButton(0, true, {10.0f, 10.0f});
        StepFrames(1);
        Engine::Input::FeedMouseButton(0, false, {10.0f, 10.0f});
        StepFrames(1);
    }
    // The reference yields null once the view is destroyed, so this can be asked at a time when a
    // plain pointer would already dangle.
    static bool Alive(const Engine::Ref<HintView>& view) { return view.Get() != nullptr; }

    Engine::Transform* Canvas = nullptr;
    Engine::Transform* ButtonA = nullptr;
    Engine::Transform* ButtonB = nullptr;
    std::shared_ptr<const Engine::ObjectTemplate> Prefab;
};

// One run of the timeout test: the delay written into the template and the global time scale it
// has to ignore.
struct DelayCase
{
    std::string Name;
    float HideDelay;
    float TimeScale;
};

class HintDelayTests : public HintManagerTests, public ::testing::WithParamInterface<DelayCase>
{
};

TEST_P(HintDelayTests, ABubbleHidesAfterItsDelayInRealTime)
{
    // The template has to be replaced before the bubble is shown, since ShowOn spawns from
    // whatever Prefab holds at that moment.
    Prefab = BubbleTemplate(GetParam().HideDelay);
    Engine::Time::SetTimeScale(GetParam().TimeScale);
    Engine::Ref<HintView> view(&ShowOn(*ButtonA));
    int hidings = 0;
    view->Hiding.Add([&] { ++hidings; });

    // Brackets the delay from both sides. With a delay of 1 second, the bubble must be alive after
    // 54 frames and gone after 12 more, at frame 66.
    Wait(GetParam().HideDelay - 0.1f);
    EXPECT_TRUE(Alive(view));
    Wait(0.2f);
    EXPECT_FALSE(Alive(view));
    EXPECT_EQ(hidings, 1);
    EXPECT_EQ(HintManager::InstanceOf(*Prefab), nullptr);
}

// The paused case is the one that tells real time from game time: with a scale of zero, a timer
// counting scaled time would not advance and the bubble would stay.
INSTANTIATE_TEST_SUITE_P(Delays, HintDelayTests,
                         ::testing::Values(DelayCase{"Default", HintView::kDefaultHideDelay, 1.0f},
                                           DelayCase{"DefaultWhilePaused", HintView::kDefaultHideDelay, 0.0f},
                                           DelayCase{"Custom", 1.0f, 1.0f}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(HintManagerTests, APressHidesTheBubbleOnlyWhenTouchHidingIsOn)
{
    // The bubble of the first pass has timed out by the end of that pass, so the second pass
    // begins with a new one and not with one whose touch watch is already over.
    for (bool enabled : {false, true})
    {
        Engine::Ref<HintView> view(&ShowOn(*ButtonA));
        view->SetMouseHideEnabled(enabled);
        Wait(0.2f);
        Press();
        StepFrames(1);
        EXPECT_EQ(Alive(view), !enabled) << enabled;
        if (!enabled)
        {
            // The press ended the touch watch: switching it on later does not bring it back.
            view->SetMouseHideEnabled(true);
            Press();
            EXPECT_TRUE(Alive(view));
            // The delay has been running since the show, so waiting its full length again surely
            // passes the end. This also shows that an ignored press leaves the timeout in place.
            Wait(HintView::kDefaultHideDelay);
            EXPECT_FALSE(Alive(view));
        }
    }
}

TEST_F(HintManagerTests, ShowingAgainRestartsTheTimers)
{
    Engine::Ref<HintView> view(&ShowOn(*ButtonA));
    Wait(2.0f);
    view->Show("Again.");
    // By now 4 seconds have passed since the first show but 2 since the second. Being alive here
    // and gone 1.2 seconds later shows that the count began again at the second show.
    Wait(2.0f);
    EXPECT_TRUE(Alive(view));
    Wait(1.2f);
    EXPECT_FALSE(Alive(view));
}

TEST_F(HintManagerTests, OneBubblePerTemplateMovesToTheLatestElementAndIsMadeAfreshOnceGone)
{
    auto& first = ShowOn(*ButtonA);
    auto& second = ShowOn(*ButtonB);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.GetTransform().Parent(), ButtonB);
    // A zero local position means the bubble sits at the new element's origin and keeps no offset
    // from the previous parent.
    EXPECT_EQ(second.GetTransform().LocalPosition(), Engine::Vector3(0.0f, 0.0f, 0.0f));

    // This template is built in the same way but is another object, so it gets a bubble of its
    // own: identity counts, not content.
    auto other = BubbleTemplate();
    EXPECT_NE(&Spawn(*ButtonA, other), &first);

    // The weak reference is taken before hiding, because the plain reference to the first bubble
    // must not be used once the object is destroyed.
    Engine::Ref<HintView> old(&first);
    HintManager::HideAllHints();
    StepFrames(1);
    EXPECT_FALSE(Alive(old));
    EXPECT_EQ(HintManager::InstanceOf(*Prefab), nullptr);
    auto& fresh = Spawn(*ButtonA, Prefab);
    EXPECT_EQ(HintManager::InstanceOf(*Prefab), &fresh);
    EXPECT_TRUE(fresh.GetGameObject().ActiveSelf());
}

TEST_F(HintManagerTests, ClosingAllOrOpeningAPopupDestroysBubblesWithoutTheirHide)
{
    auto container = std::make_shared<Engine::DI::Container>(nullptr, "Test");
    auto& managerObject = Engine::GameObject::Create("PopUpManager");
    auto& manager = managerObject.AddComponent<Hollin::Ui::PopUpManager>();
    container->Bind<Hollin::Ui::PopUpManager>().FromInstance(manager);
    // The manager is bound before the listener is added through the container, so the listener can
    // be given it.
    container->AddComponent<Ui::HintManager::PopupOpenHintListener>(Engine::GameObject::Create("HintsListener"));
    auto& popup = Engine::GameObject::Create("Popup").AddComponent<TestPopup>();
    auto& trigger = Engine::GameObject::Create("Trigger").AddComponent<Ui::HintManager::HideAllHintsTrigger>();

    // Two routes to the same result: a direct call on the trigger, and the manager's opened event,
    // which is raised by hand so that no real popup has to be shown.
    const std::vector<std::function<void()>> closers{[&] { trigger.Hide(); },
                                                     [&] { manager.PopupOpened.Raise(popup); }};
    for (const auto& close : closers)
    {
        Engine::Ref<HintView> view(&ShowOn(*ButtonA));
        int hidings = 0;
        view->Hiding.Add([&] { ++hidings; });
        close();
        // The bubble is switched off at once, while the object itself is still there to be asked;
        // it is gone after the next frame.
        EXPECT_FALSE(view->GetGameObject().ActiveSelf());
        StepFrames(1);
        EXPECT_FALSE(Alive(view));
        // The hiding event belongs to a bubble that hides by itself, as in the delay tests. Code
        // that listens to it gets no call when bubbles are cleared this way.
        EXPECT_EQ(hidings, 0);
    }
}

// An element position on the screen and the local shift expected from it. The expected value is in
// the content's own axes, which is why a rotated case has the opposite sign.
struct EdgeCase
{
    std::string Name;
    float ElementX;
    bool Rotated;
    float ExpectedX;
};

class HintEdgeTests : public HintManagerTests, public ::testing::WithParamInterface<EdgeCase>
{
};

// No camera in the scene: the canvas is a screen overlay whose world units are the screen's pixels.
TEST_P(HintEdgeTests, ABubbleStickingOutIsPulledBackInsideTheMargins)
{
    // The element is placed and the bubble turned before the show, so the shift is worked out from
    // the final position and orientation.
    ButtonA->SetPosition({GetParam().ElementX, 500.0f, 0.0f});
    auto& view = Spawn(*ButtonA, Prefab);
    view.Rotate(GetParam().Rotated);
    view.Show();
    EXPECT_NEAR(view.Bubble()->LocalPosition().x, GetParam().ExpectedX, 0.05f);
    // On screen both turns of a rotated bubble shift it the same way.
    const auto corners = view.Bubble()->WorldCorners();
    // Corners 0 and 2 lie diagonally opposite, and a half turn swaps which one is on the left.
    // Taking the minimum and maximum gives the true screen extent in both orientations.
    EXPECT_GE(std::min(corners[0].x, corners[2].x), 0.05f * kScreenWidth - 0.05f);
    EXPECT_LE(std::max(corners[0].x, corners[2].x), 0.95f * kScreenWidth + 0.05f);
}

constexpr float kHalf = kBubbleWidth / 2.0f;
// An element at 1000 puts the bubble's edges at 900 and 1100, so it moves left by the part of 1100
// beyond the right margin. An element at 50 puts the left edge at -50, so the shift to the right
// is the left margin plus 50.
INSTANTIATE_TEST_SUITE_P(
    Edges, HintEdgeTests,
    ::testing::Values(EdgeCase{"Inside", 540.0f, false, 0.0f},
                      // Right edge back to 95 % of the width, left edge to 5 %.
                      EdgeCase{"Right", 1000.0f, false, -((1000.0f + kHalf) - 0.95f * kScreenWidth)},
                      EdgeCase{"Left", 50.0f, false, 0.05f * kScreenWidth - (50.0f - kHalf)},
                      EdgeCase{"RightRotated", 1000.0f, true, (1000.0f + kHalf) - 0.95f * kScreenWidth},
                      EdgeCase{"LeftRotated", 50.0f, true, -(0.05f * kScreenWidth - (50.0f - kHalf))}),
    [](const auto& info) { return info.param.Name; });
} // namespace
