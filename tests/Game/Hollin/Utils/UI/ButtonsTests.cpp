/*
 * Checks the button widgets on objects built by the UI fixture: the click order of
 * ClickableButton, the grey look of LockableButtonView, the touch handling of PointerDownListener
 * and EventSystemHelper, and the looks of StateButton. Clicks come either from the fixture's
 * driver, which goes through the engine button, or from TriggerClick, which does not. The click
 * tests share one Trace: PlayButton and the event subscribers append to it, so its order is the
 * order of the calls. The remaining tests read the state back from the engine components.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Utils/EventSystem/EventSystemHelper.h"
#include "Hollin/Utils/UI/ClickableButton.h"
#include "Hollin/Utils/UI/LockableButtonView.h"
#include "Hollin/Utils/UI/PointerDownListener.h"
#include "Hollin/Utils/UI/StateButton.h"
#include "Support/UiFixture.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

using namespace Hollin::Utils;

namespace
{
using Lines = std::vector<std::string>;

// Writes to Trace from OnClicked, so a test can tell that hook from the Clicked event raised after
// it. Trace is used unchecked and must be set before the first click; the tests do so in the
// AddComponentWith callback.
class PlayButton : public ClickableButton
{
public:
    Lines* Trace = nullptr;
    bool Fail = false;
    bool SubscribeLate = false;

protected:
    void OnClicked() override
    {
        Trace->push_back("clicked");
        if (SubscribeLate)
        {
            // Cleared before subscribing, so that one late subscriber is added however often the
            // button is clicked. The subscription happens inside OnClicked, before Clicked is
            // raised, which is why the same click still reaches it.
            SubscribeLate = false;
            (void)Clicked.Add([this] { Trace->push_back("late subscriber"); });
        }
        if (Fail)
        {
            throw std::runtime_error("play failed");
        }
    }
};

class ButtonsTests : public Testing::UiFixture
{
protected:
    Engine::Button& MakeButton(const std::string& name, Engine::Vector2 at = {})
    {
        // The image goes onto the object before the button; later tests reach it through the
        // button's TargetGraphic.
        Engine::Image& image = MakeImage(name, nullptr, at);
        return image.GetGameObject().AddComponent<Engine::Button>();
    }

    Lines Trace;
};
} // namespace

TEST_F(ButtonsTests, ClickRunsOnClickedThenClickedOnlyWhileInteractable)
{
    Engine::Button& button = MakeButton("Play");
    auto& play = button.GetGameObject().AddComponentWith<PlayButton>([&](PlayButton& b) { b.Trace = &Trace; });
    EXPECT_EQ(play.Button(), &button);
    (void)play.Clicked.Add([&] { Trace.push_back("event"); });

    ASSERT_TRUE(Driver->Click("Play"));
    EXPECT_EQ(Trace, (Lines{"clicked", "event"}));

    button.SetInteractable(false);
    Driver->Click("Play");
    EXPECT_EQ(Trace.size(), 2u);
    play.TriggerClick();
    EXPECT_EQ(Trace, (Lines{"clicked", "event", "clicked", "event"})) << "TriggerClick ignores interactable";
}

TEST_F(ButtonsTests, ASubscriberAddedDuringTheClickHearsItAndAFailureStopsTheEvent)
{
    Engine::Button& button = MakeButton("Play");
    auto& play = button.GetGameObject().AddComponentWith<PlayButton>([&](PlayButton& b) { b.Trace = &Trace; });
    play.SubscribeLate = true;
    play.TriggerClick();
    EXPECT_EQ(Trace, (Lines{"clicked", "late subscriber"}));

    // The late subscriber from the first click is still attached. Its missing entry after the
    // throw therefore shows that the exception left TriggerClick before Clicked was raised.
    Trace.clear();
    play.Fail = true;
    EXPECT_THROW(play.TriggerClick(), std::runtime_error);
    EXPECT_EQ(Trace, (Lines{"clicked"}));
}

TEST_F(ButtonsTests, WithoutAUiButtonOnlyTriggerClickWorks)
{
    Engine::RectTransform& rect = MakeRect("Bare");
    // No Button is on this object, so adding PlayButton logs the error and Button() stays null,
    // yet TriggerClick must still run the hook.
    auto& play = rect.GetGameObject().AddComponentWith<PlayButton>([&](PlayButton& b) { b.Trace = &Trace; });
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "'Bare' needs a Button on its object to be clicked"));
    EXPECT_EQ(play.Button(), nullptr);
    play.TriggerClick();
    EXPECT_EQ(Trace, (Lines{"clicked"}));
}

TEST_F(ButtonsTests, LockedButtonsAreGreyAndNotInteractable)
{
    Engine::Button& button = MakeButton("Reroll");
    auto grey = Engine::UiMaterial::Create("Grey");
    auto& view = button.GetGameObject().AddComponentWith<LockableButtonView>([&](LockableButtonView& v)
                                                                             { v.SetGrayScale(grey); });
    auto* image = button.TargetGraphic();
    ASSERT_NE(image, nullptr);

    // Unlocking a view that was never locked gives the baseline: interactable, with no material
    // override. The last unlock must return to that same null material.
    view.SetLocked(false);
    EXPECT_TRUE(button.Interactable());
    EXPECT_EQ(image->Material(), nullptr);
    view.SetLocked(true);
    EXPECT_FALSE(button.Interactable());
    EXPECT_EQ(image->Material(), grey);
    view.SetLocked(false);
    EXPECT_EQ(image->Material(), nullptr);
}

TEST_F(ButtonsTests, PointerDownAndPointerOverUiFollowTheFirstTouch)
{
    Engine::Image& image = MakeImage("Panel", nullptr, {0, 0}, {400, 400});
    auto& listener = image.GetGameObject().AddComponent<PointerDownListener>();
    int downs = 0;
    (void)listener.PointerDown.Add([&] { ++downs; });
    Engine::Vector2 centre =
        Testing::UiDriver::ScreenCenter(dynamic_cast<Engine::RectTransform&>(image.GetTransform()));

    EXPECT_FALSE(EventSystemHelper::IsPointerOverUI());
    Driver->MoveTo(centre);
    EXPECT_FALSE(EventSystemHelper::IsPointerOverUI()) << "a hovering mouse is no touch";
    Driver->Press(centre);
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(EventSystemHelper::IsPointerOverUI());
    Driver->Release(centre);
    // This point lies outside the panel: the new touch is over no UI, and the listener's count
    // stays at 1.
    Driver->Press({5, 5});
    EXPECT_FALSE(EventSystemHelper::IsPointerOverUI());
    Driver->Release({5, 5});
    EXPECT_EQ(downs, 1);
}

TEST_F(ButtonsTests, StateButtonLooks)
{
    struct Case
    {
        StateButtonViewType Type;
        bool ChangesMaterial;
        bool ChangesSprite;
    };
    // Material swaps only the image's material, Sprite only its sprite. The cast value 7 must
    // leave the image alone, while the text, the price tag and the interactable flag still follow
    // the state.
    for (const Case& c : std::vector<Case>{{StateButtonViewType::Material, true, false},
                                           {StateButtonViewType::Sprite, false, true},
                                           {static_cast<StateButtonViewType>(7), false, false}})
    {
        Engine::Button& button = MakeButton("Buy");
        auto* image = dynamic_cast<Engine::Image*>(button.TargetGraphic());
        auto grey = Engine::UiMaterial::Create("Grey");
        auto activeSprite = std::make_shared<Engine::Sprite>();
        auto inactiveSprite = std::make_shared<Engine::Sprite>();
        image->SetSprite(activeSprite);
        Engine::RectTransform& captionRect = MakeRect("Caption", &button.GetTransform());
        auto& caption = captionRect.GetGameObject().AddComponent<Engine::Text>();
        auto activeFont = Engine::UiMaterial::Create("Bold");
        auto inactiveFont = Engine::UiMaterial::Create("Dim");
        auto activeIcons = std::make_shared<Engine::TextSpriteAsset>("Icons");
        auto inactiveIcons = std::make_shared<Engine::TextSpriteAsset>("Icons");
        Engine::GameObject& priceTag = MakeRect("PriceTag", &button.GetTransform()).GetGameObject();

        auto& state = button.GetGameObject().AddComponent<StateButton>();
        state.SetButton(button);
        state.SetViewType(c.Type);
        state.SetGrayscaleMat(grey);
        state.SetSprites(activeSprite, inactiveSprite);
        // The second, default-built entry is given no label and no materials; applying the list
        // must cope with it.
        state.SetTextStates({StateButton::GlyphicStates(caption, activeFont, inactiveFont, Engine::Color::White(),
                                                        Engine::Color(0.5f, 0.5f, 0.5f)),
                             StateButton::GlyphicStates()});
        state.SetGlySpritesState(StateButton::GLYSpritesState(caption, activeIcons, inactiveIcons));
        state.SetActiveSceneObjects({priceTag});

        state.SetActiveState(false);
        EXPECT_FALSE(button.Interactable());
        EXPECT_EQ(caption.GetColor(), Engine::Color(0.5f, 0.5f, 0.5f));
        EXPECT_EQ(caption.Material(), inactiveFont);
        EXPECT_FALSE(priceTag.ActiveSelf());
        EXPECT_EQ(image->Material(), c.ChangesMaterial ? grey : nullptr);
        EXPECT_EQ(image->GetSprite(), c.ChangesSprite ? inactiveSprite : activeSprite);

        state.SetActiveState(true);
        EXPECT_TRUE(button.Interactable());
        EXPECT_EQ(caption.Material(), activeFont);
        EXPECT_TRUE(priceTag.ActiveSelf());
        EXPECT_EQ(image->Material(), nullptr);
        EXPECT_EQ(image->GetSprite(), activeSprite);
        EXPECT_EQ(state.RootPos(), button.GetTransform().Position());
        EXPECT_EQ(state.Button(), &button);
        // Removes this pass's button and gives the engine a frame to finish, before the next case
        // builds another one named Buy.
        Engine::Object::Destroy(&button.GetGameObject());
        StepFrames(1);
    }
}
