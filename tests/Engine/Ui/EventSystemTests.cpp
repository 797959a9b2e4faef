/*
 * Drives a simulated pointer through hit testing, clicks and drags, and checks which objects
 * receive which events in which order. Tests place images around the screen centre, move the
 * pointer with the fixture's driver, then read click counters or the logs kept by recording
 * components. Positions are screen pixels with y upwards, and rects are centred on kCentre unless
 * given an offset, so a 400 px wide image covers x from 340 to 740. Where two images overlap,
 * sibling order decides which is on top, and some tests reorder siblings after creating them for
 * that reason.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Support/UiFixture.h"
#include "engine/Input/Input.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/IBeginDragHandler.h"
#include "engine/Ui/IDragHandler.h"
#include "engine/Ui/IEndDragHandler.h"
#include "engine/Ui/IInitializePotentialDragHandler.h"
#include "engine/Ui/IPointerClickHandler.h"
#include "engine/Ui/IPointerDownHandler.h"
#include "engine/Ui/IPointerUpHandler.h"
#include "engine/Ui/PointerEventData.h"
#include "engine/Ui/RectMask2D.h"

namespace
{
using Engine::GameObject;
using Engine::PointerEventData;
using Engine::Vector2;

// Writes down every pointer event it gets, with the per-event delta of drags.
class Recorder : public Engine::Component,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerClickHandler,
                 public Engine::IInitializePotentialDragHandler,
                 public Engine::IBeginDragHandler,
                 public Engine::IDragHandler,
                 public Engine::IEndDragHandler
{
public:
    void OnPointerDown(PointerEventData&) override { Log.emplace_back("Down"); }
    void OnPointerUp(PointerEventData&) override { Log.emplace_back("Up"); }
    void OnPointerClick(PointerEventData&) override { Log.emplace_back("Click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Log.emplace_back("Potential"); }
    // Logs the movement since the previous pointer event, not since the press. Whole numbers print
    // without a decimal point, so a log entry reads "Begin 8,0".
    void OnBeginDrag(PointerEventData& e) override { Log.push_back(fmt::format("Begin {},{}", e.Delta.x, e.Delta.y)); }
    void OnDrag(PointerEventData& e) override { Log.push_back(fmt::format("Drag {},{}", e.Delta.x, e.Delta.y)); }
    // Logs the position instead of the delta, so a test can tell where the drag ended.
    void OnEndDrag(PointerEventData& e) override
    {
        Log.push_back(fmt::format("End {},{}", e.Position.x, e.Position.y));
    }
    std::vector<std::string> Log;
};

// Only clicks and presses, for a button-like child inside a draggable parent.
class ClickRecorder : public Engine::Component,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerUpHandler,
                      public Engine::IPointerClickHandler
{
public:
    void OnPointerDown(PointerEventData&) override { Log.emplace_back("Down"); }
    void OnPointerUp(PointerEventData&) override { Log.emplace_back("Up"); }
    void OnPointerClick(PointerEventData&) override { Log.emplace_back("Click"); }
    std::vector<std::string> Log;
};

class EventSystemTests : public Testing::UiFixture
{
protected:
    // Keeps the order of the raycast result, topmost object first, so tests can compare stacking
    // as well as membership.
    std::vector<std::string> HitNames(Vector2 point) const
    {
        std::vector<std::string> names;
        for (const auto& hit : Events->RaycastAll(point))
        {
            names.push_back(hit.Object->Name());
        }
        return names;
    }
    // The middle of the 1080x1920 screen, where an image without an offset is centred.
    static constexpr Vector2 kCentre{540.0f, 960.0f};
};

TEST_F(EventSystemTests, HitTestingGoesTopDownAndHonoursBlocking)
{
    auto& back = MakeImage("Back", nullptr, {}, {400, 400});
    MakeImage("Child", &back.GetTransform(), {}, {100, 100});
    MakeImage("Front", nullptr, {}, {200, 200});
    auto& decoration = MakeImage("Decoration", nullptr, {}, {50, 50});
    // Decoration is the last sibling and would be hit first, so its absence from the results below
    // shows that the raycast target flag is respected.
    decoration.SetRaycastTarget(false);

    // A later sibling comes before an earlier one and a child before its parent, the reverse of
    // draw order.
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"Front", "Child", "Back"}));
    // x = 690 is inside Back (340 to 740) but outside Front (440 to 640) and Child (490 to 590).
    EXPECT_EQ(HitNames({540 + 150, 960}), (std::vector<std::string>{"Back"}));
    EXPECT_EQ(HitNames({10, 10}), std::vector<std::string>{});

    // A full-screen blocker on a later canvas takes the pointer from everything beneath it.
    auto& popupObject = GameObject::CreateWith<Engine::RectTransform>("Popups");
    popupObject.AddComponent<Engine::Canvas>().SetSortingOrder(10);
    auto& blocker = MakeImage("Blocker", &popupObject.GetTransform());
    blocker.GetRectTransform()->SetAnchors({0, 0}, {1, 1});
    blocker.GetRectTransform()->SetSizeDelta({0, 0});
    // A fully transparent image still takes the pointer; visibility plays no part in the hit test.
    blocker.SetColor(Engine::Color::Clear());
    EXPECT_EQ(Events->RaycastTop(kCentre), &blocker.GetGameObject());
    EXPECT_EQ(Events->RaycastTop({10, 10}), &blocker.GetGameObject());

    // From here the blocker is taken out of hit testing in three ways: by its group, by
    // deactivating it and by its canvas. Each earlier switch is turned back on before the next
    // result is read, so each check depends on one switch alone.
    auto& group = popupObject.AddComponent<Engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(Events->RaycastTop(kCentre)->Name(), "Front");
    group.SetBlocksRaycasts(true);
    blocker.GetGameObject().SetActive(false);
    EXPECT_EQ(Events->RaycastTop(kCentre)->Name(), "Front");
    // Raycasts go off before the blocker comes back, so the final check sees an active blocker on
    // a canvas that takes no hits.
    popupObject.GetComponent<Engine::Canvas>()->SetRaycastsEnabled(false);
    blocker.GetGameObject().SetActive(true);
    EXPECT_EQ(Events->RaycastTop(kCentre)->Name(), "Front");
}

TEST_F(EventSystemTests, AMaskedChildIsReachedOnlyInsideTheMask)
{
    auto& view = MakeRect("View", nullptr, {}, {400, 200});
    view.GetGameObject().AddComponent<Engine::RectMask2D>();
    // The offset of -100 moves the content's centre to y = 860, so its lower half hangs out of the
    // mask.
    auto& content = MakeImage("Content", &view, {0, -100}, {400, 400});
    auto& button = content.GetGameObject().AddComponent<Engine::Button>();
    int clicks = 0;
    button.OnClick().Add([&] { ++clicks; });
    // Created last but moved to the front of the sibling list, so it lies beneath the view and
    // catches what the mask lets through.
    MakeImage("Under", nullptr, {}, {800, 800}).GetTransform().SetAsFirstSibling();

    // The content covers 660 to 1060 px up the screen, the mask only 860 to 1060.
    EXPECT_EQ(HitNames({540, 900}), (std::vector<std::string>{"Content", "Under"}));
    EXPECT_EQ(HitNames({540, 700}), (std::vector<std::string>{"Under"})) << "hidden by the mask";
    // The button's own rect contains this point, so the count stays at 0 only if clicks respect
    // the mask too.
    Driver->ClickAt({540, 700});
    EXPECT_EQ(clicks, 0);
    Driver->ClickAt({540, 900});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTests, AButtonClicksOnlyWhileInteractable)
{
    auto& image = MakeImage("Play", nullptr, {}, {300, 120});
    auto& button = image.GetGameObject().AddComponent<Engine::Button>();
    // The button was given no graphic; it picks up the image on its own object.
    EXPECT_EQ(button.TargetGraphic(), &image);
    int clicks = 0;
    button.OnClick().Add([&] { ++clicks; });
    // A second button beneath the first reveals clicks that fall through when the upper one
    // refuses them.
    auto& below = MakeImage("Below", nullptr, {}, {600, 600});
    below.GetTransform().SetAsFirstSibling();
    auto& belowButton = below.GetGameObject().AddComponent<Engine::Button>();
    int belowClicks = 0;
    belowButton.OnClick().Add([&] { ++belowClicks; });

    ASSERT_TRUE(Driver->Click("Play"));
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    Driver->Click("Play");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(belowClicks, 0) << "a disabled button still covers what is beneath";

    button.SetInteractable(true);
    auto& group = image.GetGameObject().AddComponent<Engine::CanvasGroup>();
    // A group can switch the button off while the button's own flag stays true.
    group.SetInteractable(false);
    Driver->Click("Play");
    EXPECT_EQ(clicks, 1);
    group.SetInteractable(true);

    // Pressed on it and released off it (or the other way round): no click.
    Driver->Press(kCentre);
    // x = 740 is outside Play (390 to 690) but inside Below (240 to 840), so press and release
    // land on different buttons and neither counts a click.
    Driver->Release({540 + 200, 960});
    Driver->Press({540 + 200, 960});
    Driver->Release(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(belowClicks, 0);

    button.SetInteractable(false);
    // Raising the event directly calls the listeners without asking whether the button is
    // interactable.
    button.OnClick().Raise();
    EXPECT_EQ(clicks, 2) << "code may click it anyway";
}

TEST_F(EventSystemTests, ADragDeliversItsSequenceWithPerEventDeltas)
{
    auto& target = MakeRect("Handle", nullptr, {}, {300, 300}).GetGameObject();
    target.AddComponent<Engine::Image>();
    auto& recorder = target.AddComponent<Recorder>();

    Driver->Press(kCentre);
    Driver->MoveTo({544, 960}); // 4 px: below the threshold
    Driver->MoveTo({552, 960}); // 12 px from the press: the drag begins
    Driver->MoveTo({552, 990});
    Driver->MoveTo({552, 990}); // no movement, no drag event
    Driver->Release({552, 990});

    // Begin reports 8, the step from 544 to 552, not the 12 px since the press, and the first Drag
    // repeats that delta in the same move. Click still arrives after the drag because the pressed
    // object and the dragged one are the same.
    EXPECT_EQ(recorder.Log, (std::vector<std::string>{"Down", "Potential", "Begin 8,0", "Drag 8,0", "Drag 0,30", "Up",
                                                      "Click", "End 552,990"}));
}

TEST_F(EventSystemTests, DraggingAParentTakesThePressFromAClickableChild)
{
    auto& list = MakeImage("List", nullptr, {}, {600, 600});
    auto& recorder = list.GetGameObject().AddComponent<Recorder>();
    auto& item = MakeImage("Item", &list.GetTransform(), {}, {200, 200});
    auto& clicks = item.GetGameObject().AddComponent<ClickRecorder>();

    // Four steps over 100 px give 25 px each. The first already passes the threshold, so Begin and
    // the first Drag come from the same step.
    Driver->Drag(kCentre, {540, 1060}, 4);
    // The item handles the press, so the list logs no Down. Once the list starts dragging, the
    // item gets its Up but no Click.
    EXPECT_EQ(clicks.Log, (std::vector<std::string>{"Down", "Up"}));
    EXPECT_EQ(recorder.Log, (std::vector<std::string>{"Potential", "Begin 0,25", "Drag 0,25", "Drag 0,25", "Drag 0,25",
                                                      "Drag 0,25", "End 540,1060"}));

    // A plain click afterwards must work again, which shows that the drag left no state behind.
    clicks.Log.clear();
    Driver->Click("Item");
    EXPECT_EQ(clicks.Log, (std::vector<std::string>{"Down", "Up", "Click"}));
}

TEST_F(EventSystemTests, PointerOverUiLooksAtTheTouchWithThatFingerId)
{
    MakeImage("Panel", nullptr, {}, {400, 400});
    Engine::Input::FeedMouseMove(kCentre);
    StepFrames(1);
    EXPECT_FALSE(Events->IsPointerOverGameObject(0)) << "hovering is no touch";
    // -1 asks about the mouse, while 0 and above are finger ids.
    EXPECT_TRUE(Events->IsPointerOverGameObject(-1));

    Driver->Press(kCentre);
    EXPECT_TRUE(Events->IsPointerOverGameObject(0));
    // The driver's press is finger 0; an id with no touch gives false even while another finger is
    // over the panel.
    EXPECT_FALSE(Events->IsPointerOverGameObject(1));
    Driver->MoveTo({10, 10});
    EXPECT_FALSE(Events->IsPointerOverGameObject(0));
    Driver->Release({10, 10});

    Driver->Press({10, 10});
    EXPECT_FALSE(Events->IsPointerOverGameObject(0));
    Driver->Release({10, 10});
}

TEST_F(EventSystemTests, AThrowingHandlerIsLoggedAndTheRestStillRuns)
{
    auto& image = MakeImage("Play");
    auto& button = image.GetGameObject().AddComponent<Engine::Button>();
    // The listener throws inside the button's click handling, before the recorder on the same
    // object gets its turn.
    button.OnClick().Add([] { throw std::runtime_error("boom"); });
    auto& recorder = image.GetGameObject().AddComponent<Recorder>();
    Driver->Click("Play");
    EXPECT_TRUE(Log->ContainsSubstring(Engine::LogLevel::Exception, "boom"));
    EXPECT_EQ(recorder.Log.back(), "Click");
}

TEST_F(EventSystemTests, OnlyTheLatestEnabledEventSystemRuns)
{
    auto& image = MakeImage("Play");
    auto& button = image.GetGameObject().AddComponent<Engine::Button>();
    int clicks = 0;
    button.OnClick().Add([&] { ++clicks; });
    auto& second = GameObject::Create("Second").AddComponent<Engine::EventSystem>();
    EXPECT_EQ(Engine::EventSystem::Current(), &second);
    Driver->Click("Play");
    // A count of 1 rather than 2 shows that the first event system did not process the same click
    // as well.
    EXPECT_EQ(clicks, 1);
    // Disabling the current system hands control back to the earlier one, which is still enabled.
    second.SetEnabled(false);
    EXPECT_EQ(Engine::EventSystem::Current(), Events);
    Driver->Click("Play");
    EXPECT_EQ(clicks, 2);
}
} // namespace
