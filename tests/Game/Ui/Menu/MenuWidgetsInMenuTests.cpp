// The widgets over the menu's panels, played through the pointer: the saved-currency counters, the no-coins and
// settings buttons, the panels' upgrade dots, popup motion and sound, bubbles closed by popups, the islands' scroll.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/AudioService/IAudioSettings.h"
#include "Hollin/Economy/UnitCards.h"
#include "Hollin/Ui/PopupManager/PopupOpenAnimation.h"
#include "Progress/GameCurrency.h"
#include "Support/Game/MainMenuFixture.h"
#include "Ui/HintManager/HintViewWithTime.h"
#include "Ui/HintManager/LevelRewardsHintView.h"
#include "Ui/Menu/ScreenMain/MainScreenScroll.h"
#include "Ui/Menu/ScrollRect/ScrollRectParentExtensions.h"
#include "Ui/Menu/TalentsScreen/TalentsScreen.h"
#include "Ui/Menu/UiPanel/MenuPanel.h"
#include "Ui/Menu/UnitsScreen/UnitsScreen.h"
#include "Ui/SettingsPopup/SettingsPopup.h"
#include "engine/DI/Container.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollView.h"
#include "engine/Ui/Text.h"

namespace
{
// The helpers find widgets by object name through the driver, so they work after OpenMenu and
// depend on the names used in the menu scene.
class MenuWidgetsInMenuTests : public Testing::MainMenuFixture
{
protected:
    [[nodiscard]] std::string CounterText(const std::string& currency) const
    {
        auto* counter = Driver->FindUi(currency + "Counter");
        // The text "(none)" can't equal a number, so a missing counter fails the comparison and
        // shows up clearly in the message.
        return counter != nullptr ? counter->GetComponentInChildren<Engine::Text>()->GetText() : "(none)";
    }
    [[nodiscard]] Progress::GameCurrency& Currency(const std::string& id) const
    {
        // Casts to the concrete currency to reach SetAmount, which lets a test set a balance
        // directly. A currency of another type would throw std::bad_cast.
        return dynamic_cast<Progress::GameCurrency&>(*Wallet->GetCurrency(id));
    }
    // The dot on the button's unselected look.
    [[nodiscard]] Engine::GameObject* Dot(const std::string& button) const
    {
        auto* object = Driver->FindUi(button);
        if (object == nullptr)
        {
            return nullptr;
        }
        // Inactive objects are included, because the dot has to be found while it is switched off
        // as well.
        for (auto* rect : object->GetComponentsInChildren<Engine::RectTransform>(true))
        {
            auto* parent = rect->GetGameObject().Parent();
            // The parent's name is part of the match, so an "Indicator" under another look of the
            // button is not taken by mistake.
            if (rect->GetGameObject().Name() == "Indicator" && parent != nullptr && parent->Name() == "Unselected")
            {
                return &rect->GetGameObject();
            }
        }
        return nullptr;
    }
};

TEST_F(MenuWidgetsInMenuTests, TheSoftAndHardCountersShowTheWalletAndCountWithATick)
{
    ASSERT_TRUE(OpenMenu());
    // Read from the wallet rather than written as a number, so the test doesn't depend on the
    // starting balance.
    const int soft = Wallet->GetCurrency("soft")->Amount();
    EXPECT_EQ(CounterText("soft"), std::to_string(soft));
    EXPECT_EQ(CounterText("hard"), std::to_string(Wallet->GetCurrency("hard")->Amount()));

    const int ticksBefore = Audio->OneShots;
    Currency("soft").SetAmount(soft + 50);
    // Six frames are 0.1 s at 60 frames per second, a third of the count. The 20 frames below
    // bring it to about 0.43 s, well past the end.
    StepFrames(6);
    EXPECT_NE(CounterText("soft"), std::to_string(soft + 50)) << "it counts up over 0.3 s";
    EXPECT_GT(Audio->OneShots, ticksBefore) << "the counter ticks while it counts";
    StepFrames(20);
    EXPECT_EQ(CounterText("soft"), std::to_string(soft + 50));
}

TEST_F(MenuWidgetsInMenuTests, TheSettingsPopupOpensWithItsMotionAndSoundAndItsSwitchesSaveAtOnce)
{
    ASSERT_TRUE(OpenMenu());
    const int soundsBefore = Audio->OneShots;
    ASSERT_TRUE(Driver->Click("SettingsButton"));
    auto* popup = Runtime->FindFirstObjectOfType<Ui::SettingsPopup::SettingsPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->GetGameObject().ActiveInHierarchy());
    EXPECT_GT(Audio->OneShots, soundsBefore) << "the opening sound";
    auto* opening = popup->GetComponent<Hollin::Ui::PopupOpenAnimation>();
    ASSERT_NE(opening, nullptr);
    // Looked at straight after the click, while the motion is still running. After the 20 frames
    // below it must have ended at full scale.
    EXPECT_TRUE(opening->IsOpening());
    EXPECT_LT(popup->GetTransform().LocalScale().x, 1.0f) << "it grows in";
    StepFrames(20);
    EXPECT_FALSE(opening->IsOpening());
    EXPECT_FLOAT_EQ(popup->GetTransform().LocalScale().x, 1.0f);

    auto settings = Engine::DI::Container::Project().Resolve<Hollin::AudioService::IAudioSettings>();
    const bool musicMuted = settings->MusicMuted();
    auto* music = Driver->FindUi("Music");
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(Driver->Click("Toggle"));
    // Compared with the value read before the click, so the test holds whether the music starts
    // muted or not. No save step comes between, and the popup is still open.
    EXPECT_NE(settings->MusicMuted(), musicMuted) << "the first switch is the music";
    ASSERT_TRUE(Driver->Click("Close"));
    EXPECT_FALSE(popup->GetGameObject().ActiveInHierarchy());
}

TEST_F(MenuWidgetsInMenuTests, TheUnitsAndTalentsButtonsShowTheirPanelsDot)
{
    // An unlock level of 1 keeps the talents button unlocked, so its unselected look, which
    // carries the dot, is in use.
    TalentsLevelUnlock = 1;
    ASSERT_TRUE(OpenMenu());
    auto* units = Runtime->FindFirstObjectOfType<Ui::Menu::UnitsScreen>();
    auto* talents = Runtime->FindFirstObjectOfType<Ui::Menu::TalentsScreen>();
    auto* unitsDot = Dot("UnitsButton");
    auto* talentsDot = Dot("TalentsButton");
    ASSERT_NE(unitsDot, nullptr);
    ASSERT_NE(talentsDot, nullptr);
    // Each dot is compared with what its panel reports, since the starting balance decides whether
    // anything can be bought.
    EXPECT_EQ(unitsDot->ActiveSelf(), units->IsIndicatorActive());
    EXPECT_EQ(talentsDot->ActiveSelf(), talents->IsIndicatorActive());

    // Without hard nothing can be bought; with the swordsman's cards and hard its upgrade can.
    Currency("hard").SetAmount(0);
    // The dots are checked one frame after the balance changes, which gives them time to follow
    // it.
    StepFrames(1);
    EXPECT_FALSE(unitsDot->ActiveSelf());
    EXPECT_FALSE(talentsDot->ActiveSelf());
    // Cards alone are not enough while "hard" is 0, so the balance is raised once they have been
    // collected.
    auto collect = Economy->Collect({std::make_shared<Hollin::Economy::UnitCards>("swordsman-1", 3)}, "Test", nullptr,
                                    false, Hollin::Economy::ResourceAddMode::Default);
    ASSERT_TRUE(StepUntil([&] { return collect.IsCompleted(); }, 10));
    Currency("hard").SetAmount(1000);
    StepFrames(1);
    EXPECT_TRUE(units->IsIndicatorActive());
    EXPECT_TRUE(unitsDot->ActiveSelf());
    // Nothing here settles whether a talent can be bought with 1000, so this only asks that the
    // dot and the panel agree.
    EXPECT_EQ(talentsDot->ActiveSelf(), talents->IsIndicatorActive());
}

TEST_F(MenuWidgetsInMenuTests, OpeningAPopupClosesTheRewardsBubble)
{
    ASSERT_TRUE(OpenMenu());
    // The chest of the selected level, the last island of the road (the far ones may be under the mask).
    auto* content = Driver->FindUi("LevelIslands")->GetComponent<Engine::ScrollView>()->Content();
    // The last child is the selected level's island. The index needs at least one child, as
    // ChildCount() - 1 would wrap round on an empty road.
    auto& selected = content->GetChild(content->ChildCount() - 1).GetGameObject();
    Engine::RectTransform* chest = nullptr;
    for (auto* rect : selected.GetComponentsInChildren<Engine::RectTransform>())
    {
        chest = rect->GetGameObject().Name() == "Chest" ? rect : chest;
    }
    ASSERT_NE(chest, nullptr);
    Driver->ClickAt(Testing::UiDriver::ScreenCenter(*chest));
    auto* bubble = Runtime->FindFirstObjectOfType<Ui::HintManager::LevelRewardsHintView>();
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->GetGameObject().ActiveInHierarchy());
    ASSERT_TRUE(Driver->Click("NoCoinsPopupButton"));
    StepFrames(1);
    // Looked up again, because closing may destroy the bubble and the earlier pointer must not be
    // used after that. Both a destroyed and a hidden bubble count as closed.
    bubble = Runtime->FindFirstObjectOfType<Ui::HintManager::LevelRewardsHintView>();
    EXPECT_TRUE(bubble == nullptr || !bubble->GetGameObject().ActiveInHierarchy());
    EXPECT_NE(Driver->FindUi("NoCoinsPopup"), nullptr);
}

TEST_F(MenuWidgetsInMenuTests, TheIslandsScrollUnderTheirMaskAndComeBackWithTheGameplayPanel)
{
    ASSERT_TRUE(OpenMenu());
    auto* view = Driver->FindUi("LevelIslands");
    ASSERT_NE(view, nullptr);
    auto* content = view->GetComponent<Engine::ScrollView>()->Content();
    // The later checks measure from this resting position, where the selected level is at the
    // bottom of the view.
    ASSERT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f);
    const auto centre = Testing::UiDriver::ScreenCenter(dynamic_cast<Engine::RectTransform&>(view->GetTransform()));

    // Pulling the road down brings the far islands into view; it stops at the end of the road.
    Driver->Drag(centre, {centre.x, centre.y - 600.0f}, 10);
    // Lets the scroll settle after the pointer is released, so the position read next is a final
    // one.
    StepFrames(60);
    const float scrolled = content->AnchoredPosition().y;
    EXPECT_LT(scrolled, -100.0f);
    // The overflow is the part of the road that doesn't fit the view, and the content may move
    // down by that much. With a road of 1000 in a view of 600, y stays between -400 and 0, give or
    // take half a unit.
    const float overflow = content->Height() - dynamic_cast<Engine::RectTransform&>(view->GetTransform()).Height();
    EXPECT_GE(scrolled, -overflow - 0.5f);

    // Swiping to another panel and back brings the selected level back to the bottom of the view.
    auto* gameplay = Driver->FindUi("Gameplay")->GetComponent<Ui::Menu::MenuPanel>();
    // Selects the units panel and then Gameplay again through the scroll's own calls, with no
    // pointer involved. Coming back to Gameplay is what resets the road.
    Ui::Menu::ScrollRectParentExtensions::ForceSelectPanel(*Scroll(),
                                                           Runtime->FindFirstObjectOfType<Ui::Menu::UnitsScreen>());
    Ui::Menu::ScrollRectParentExtensions::ForceSelectPanel(*Scroll(), gameplay);
    StepFrames(40);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(MenuWidgetsInMenuTests, TheLevelLabelTellsHowLongTheSessionHasLasted)
{
    ASSERT_TRUE(OpenMenu());
    // At 60 frames per second this lets 1.5 s of session time pass before the hint is opened.
    StepFrames(90);
    ASSERT_TRUE(Driver->Click("SelectedLevelNumber"));
    auto* hint = Runtime->FindFirstObjectOfType<Ui::HintManager::HintViewWithTime>();
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(hint->GetGameObject().ActiveInHierarchy());
    std::vector<std::string> texts;
    for (auto* text : hint->GetGameObject().GetComponentsInChildren<Engine::Text>())
    {
        texts.push_back(text->GetText());
    }
    // The hint has a caption and a time. The size is asserted first because the lines below read
    // both by index.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Playing for");
    // Checks the shape of the time and not its value: five characters with a colon in the middle,
    // as in 00:01.
    EXPECT_EQ(texts[1].size(), 5u) << texts[1];
    EXPECT_EQ(texts[1][2], ':') << texts[1];
}
} // namespace
