/*
 * Checks the units screen and its upgrade popup: which cells are listed, when an upgrade is ready,
 * what it costs and what both views show afterwards. The fixture builds and injects the screen,
 * then counts indicator raises. Tests change saved units or grant cards and hard currency, open
 * the popup through a cell and read texts by their path in the object tree. An upgrade needs both
 * enough cards and enough currency, and the last level of a unit offers none.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/ActionStage/Health/Health.h"
#include "Support/Game/MenuScreensWorld.h"
#include "Ui/Menu/UnitsScreen/MenuUnitsCell.h"
#include "Ui/Menu/UnitsScreen/UnitOpenedView.h"
#include "Ui/Menu/UnitsScreen/UnitStatView.h"
#include "Ui/Menu/UnitsScreen/UnitUpgradePopup.h"
#include "Ui/Menu/UnitsScreen/UnitsScreen.h"
#include "engine/Core/GameObject.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"
#include "scenes/MenuScreens.h"

namespace
{
using Hollin::Vibrations::VibrationType;
using Ui::Menu::MenuUnitsCell;
using Ui::Menu::UnitOpenedView;
using Ui::Menu::UnitUpgradePopup;

// The descendant at a '/'-separated path of child names.
const Engine::Transform* At(const Engine::GameObject& root, const std::string& path)
{
    const Engine::Transform* at = &root.GetTransform();
    size_t start = 0;
    // For "CardsBar/Fill" the first pass finds the slash at 8, looks up "CardsBar" and moves start
    // to 9; the second finds no slash, looks up "Fill" and stops. A step that is not found leaves
    // null and ends the walk.
    while (at != nullptr && start <= path.size())
    {
        auto end = path.find('/', start);
        at = at->Find(path.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
        {
            break;
        }
        start = end + 1;
    }
    return at;
}

// The object at the path has to carry a Text. A path that leads nowhere gives a marker that names
// it in the failed comparison.
std::string TextOf(const Engine::GameObject& root, const std::string& path)
{
    const auto* object = At(root, path);
    return object != nullptr ? object->GetGameObject().GetComponent<Engine::Text>()->GetText()
                             : "<missing " + path + ">";
}

// Reads the object's own active flag and ignores its parents, so a child can count as shown while
// its parent is hidden. A missing path gives false.
bool Shown(const Engine::GameObject& root, const std::string& path)
{
    const auto* object = At(root, path);
    return object != nullptr && object->GetGameObject().ActiveSelf();
}

class UnitsScreenTests : public Testing::MenuScreensWorld
{
protected:
    void SetUp() override
    {
        MenuScreensWorld::SetUp();
        auto& panel = MakeRect("Units", nullptr, {}, {1080.0f, 1920.0f});
        Screen = &Content::BuildUnitsScreen(panel);
        Spawner->Inject(*Screen);
        // Subscribed after injection, so raises made while the screen is being set up are not
        // counted.
        Screen->IndicatorUpdated.Add([this] { ++IndicatorRaises; });
    }

    // The index follows the unit table: 0 is the archer, 1 the knight, 2 the mage. One past the
    // end throws through at().
    [[nodiscard]] MenuUnitsCell& Cell(size_t index) const { return *Screen->Cells().at(index).Get(); }
    [[nodiscard]] static Engine::GameObject& OpenedOf(const MenuUnitsCell& cell)
    {
        return cell.Opened()->GetGameObject();
    }
    UnitUpgradePopup& OpenPopup(size_t index)
    {
        Cell(index).Opened()->OnClickOpenPopup();
        auto* popup = Popups->FindOpenedPopup<UnitUpgradePopup>();
        // A fatal ASSERT is not possible here, since it needs a function that returns void.
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    // Raises the click directly, so the handler runs even when the button is not interactable.
    // That lets tests check that the handler refuses on its own.
    void PressUpgrade(UnitUpgradePopup& popup)
    {
        popup.ButtonUpgrade()->OnClick().Raise();
        StepFrames(2);
    }

    Ui::Menu::UnitsScreen* Screen = nullptr;
    int IndicatorRaises = 0;
};

TEST_F(UnitsScreenTests, ListsTheTableUnitsThenTenLockedPlaceholders)
{
    StepFrames(1);
    // Cells holds the units of the table only. The ten placeholders are extra children of the same
    // parent, which makes 3 + 10 = 13.
    ASSERT_EQ(Screen->Cells().size(), 3u);
    const auto& root = Screen->Cells().front()->GetTransform().Parent()->GetGameObject();
    EXPECT_EQ(root.Children().size(), 13u);

    struct Row
    {
        std::string Name;
        bool Opened;
        std::string Level;
    };
    // The third unit is still locked, so its name and level are left empty and never compared.
    const std::vector<Row> expected{{"Archer", true, "1 LVL"}, {"Knight", true, "1 LVL"}, {"", false, ""}};
    for (size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(i);
        auto& opened = OpenedOf(Cell(i));
        EXPECT_EQ(opened.ActiveSelf(), expected[i].Opened);
        // Closed and Opened must be opposites: exactly one of the two is shown in a cell.
        EXPECT_NE(Shown(Cell(i).GetGameObject(), "Closed"), expected[i].Opened);
        if (expected[i].Opened)
        {
            EXPECT_EQ(TextOf(opened, "Name"), expected[i].Name);
            EXPECT_EQ(TextOf(opened, "Level"), expected[i].Level);
            EXPECT_TRUE(Shown(opened, "Figure"));
        }
    }
    // Starts after the three table cells, which come first among the children.
    for (size_t i = 3; i < root.Children().size(); ++i)
    {
        EXPECT_TRUE(Shown(*root.Children()[i], "Closed")) << "placeholder " << i;
        EXPECT_FALSE(Shown(*root.Children()[i], "Opened")) << "placeholder " << i;
    }
}

// One saved state of the archer and what the cell and popup must show for it. Star marks the last
// level; ButtonActive and PriceLabel are not compared then, because the upgrade block is hidden.
struct ReadyCase
{
    std::string Name;
    int Level;
    int Cards;
    int Hard;
    bool Ready;
    bool Star;
    bool ButtonActive;
    std::string CardsLabel;
    std::string PriceLabel;
    float Fill;
    std::string Health;
};

// A class of its own, so that the value parameter applies to the readiness cases and the plain
// tests can keep using the base fixture.
class UnitsReadinessTests : public UnitsScreenTests, public ::testing::WithParamInterface<ReadyCase>
{
};

// The archer's cell dot and star, the popup's button look, labels and card bar for one saved state.
TEST_P(UnitsReadinessTests, CellAndPopupFollowTheRowOfTheCurrentLevel)
{
    const auto& c = GetParam();
    // The screen already exists when level, cards and currency change, so the checks below also
    // prove that the cell follows later changes.
    std::dynamic_pointer_cast<Progress::SavedUnit>(UnitsProgress->GetUnit("archer"))->SetLevel(c.Level);
    if (c.Cards > 0)
    {
        GrantCards("archer", c.Cards);
    }
    if (c.Hard > 0)
    {
        GrantHard(c.Hard);
    }
    auto& opened = OpenedOf(Cell(0));
    EXPECT_EQ(Shown(opened, "ReadyDot"), c.Ready);
    EXPECT_EQ(Shown(opened, "Star"), c.Star);
    EXPECT_EQ(Cell(0).IsReadyToUpgrade(), c.Ready);
    EXPECT_EQ(Screen->IsIndicatorActive(), c.Ready) << "the knight never is: it has no cards";

    auto& popup = OpenPopup(0);
    auto& root = popup.GetGameObject();
    EXPECT_EQ(TextOf(root, "Level"), std::to_string(c.Level) + " LVL");
    EXPECT_EQ(TextOf(root, "CardsBar/Cards"), c.CardsLabel);
    // The fill is the share of cards held against cards needed, and it stops at 1.
    EXPECT_FLOAT_EQ(At(root, "CardsBar/Fill")->GetGameObject().GetComponent<Engine::Image>()->FillAmount(), c.Fill);
    EXPECT_EQ(TextOf(root, "Health"), c.Health);
    EXPECT_EQ(Shown(root, "Default"), !c.Star);
    EXPECT_EQ(Shown(root, "MaxLevel"), c.Star);
    // At the last level the Default block with the button is hidden, so there is no price or
    // button state to compare.
    if (!c.Star)
    {
        EXPECT_EQ(popup.ButtonUpgrade()->IsInteractable(), c.ButtonActive);
        EXPECT_EQ(TextOf(root, "Default/ButtonUpgrade/Price"), c.PriceLabel);
    }
}

// Level 1 needs 3 cards and 5 hard, level 2 needs 6 and 10. With 3 cards and 4 hard the currency
// is one short; with 4 cards and 5 hard both are met, and the bar stays at 1.0 for 4/3. At level 2
// the currency is enough, but 3/6 cards fill only half. Level 3 is the last: the label is a bare
// card count and health has no next value.
INSTANTIATE_TEST_SUITE_P(
    States, UnitsReadinessTests,
    ::testing::Values(ReadyCase{"Level1Poor", 1, 0, 0, false, false, false, "0/3", "5", 0.0f, "Health: 30 > 38"},
                      ReadyCase{"Level1CardsNoHard", 1, 3, 4, false, false, false, "3/3", "5", 1.0f, "Health: 30 > 38"},
                      ReadyCase{"Level1Affordable", 1, 4, 5, true, false, true, "4/3", "5", 1.0f, "Health: 30 > 38"},
                      ReadyCase{"Level2UsesSecondRow", 2, 3, 10, false, false, false, "3/6", "10", 0.5f,
                                "Health: 38 > 48"},
                      ReadyCase{"LastLevel", 3, 7, 50, false, true, false, "7", "", 1.0f, "Health: 48"}),
    [](const auto& info) { return info.param.Name; });

TEST_F(UnitsScreenTests, EarningHardLightsTheDotAndThePanelIndicatorWithoutARebuild)
{
    GrantCards("archer", 3);
    // The cards alone are enough for level 2, so the missing currency is all that keeps the
    // indicator off.
    ASSERT_FALSE(Screen->IsIndicatorActive());
    // Reset so that raises caused by the card grant do not count for the currency grant.
    IndicatorRaises = 0;
    GrantHard(5);
    EXPECT_TRUE(Shown(OpenedOf(Cell(0)), "ReadyDot"));
    EXPECT_TRUE(Screen->IsIndicatorActive());
    EXPECT_GT(IndicatorRaises, 0);
}

TEST_F(UnitsScreenTests, AnAffordableUpgradeBuysTheNextLevelThroughTheEconomy)
{
    GrantCards("archer", 4);
    // The upgrade takes 3 of 4 cards and 5 of 7 hard, which leaves the 1 and 2 checked below.
    GrantHard(7);
    auto& popup = OpenPopup(0);
    std::vector<std::string> sources;
    Economy->Purchased.Add(
        [&](const auto& transaction)
        { sources.push_back(transaction->ProductSource().Name + "/" + transaction->ProductSource().Placement); });

    PressUpgrade(popup);

    auto archer = UnitsProgress->GetUnit("archer");
    EXPECT_EQ(archer->Level(), 2);
    EXPECT_EQ(archer->Cards(), 1);
    EXPECT_EQ(Hard(), 2);
    EXPECT_EQ(sources, std::vector<std::string>{"UnitUpgrade/UnitUpgradePopup"});
    EXPECT_EQ(Vibrations->Pulses, std::vector<VibrationType>{VibrationType::Medium});
    EXPECT_TRUE(popup.GetComponent<Engine::Animation>()->IsPlaying("UnitUpgrade"));
    // The new level reaches the popup and the cell through the unit's own event.
    EXPECT_EQ(TextOf(popup.GetGameObject(), "Level"), "2 LVL");
    // The price already belongs to the next row: the level 2 upgrade costs 10.
    EXPECT_EQ(TextOf(popup.GetGameObject(), "Default/ButtonUpgrade/Price"), "10");
    EXPECT_EQ(TextOf(OpenedOf(Cell(0)), "Level"), "2 LVL");
}

TEST_F(UnitsScreenTests, AnUnaffordableOrLastLevelPressChangesNothing)
{
    GrantCards("knight", 2);
    // One short: the same press works below once a fourth unit of currency is added, so the cards
    // were not what held it back.
    GrantHard(3);
    auto& popup = OpenPopup(1);
    PressUpgrade(popup);
    EXPECT_EQ(UnitsProgress->GetUnit("knight")->Level(), 1);
    EXPECT_EQ(Hard(), 3);

    GrantHard(1);
    PressUpgrade(popup);
    ASSERT_EQ(UnitsProgress->GetUnit("knight")->Level(), 2);
    // The upgrade used up both earlier cards, so these five are the whole count and must still be
    // there after the refused press.
    GrantCards("knight", 5);
    PressUpgrade(popup);
    EXPECT_EQ(UnitsProgress->GetUnit("knight")->Level(), 2) << "no level past the table";
    EXPECT_EQ(UnitsProgress->GetUnit("knight")->Cards(), 5);
    // The single pulse comes from the one upgrade that went through; the refused presses give
    // none.
    EXPECT_EQ(Vibrations->Pulses.size(), 1u);
}

TEST_F(UnitsScreenTests, AUnitWithoutASkinHidesItsFigureAndLogsTheError)
{
    // The unit is unlocked before a second screen is built, so that screen meets an open unit
    // without a skin while it sets up its cells.
    std::dynamic_pointer_cast<Progress::SavedUnit>(UnitsProgress->GetUnit("mage"))->SetUnlocked(true);
    auto& panel = MakeRect("Units2", nullptr, {}, {1080.0f, 1920.0f});
    auto& screen = Content::BuildUnitsScreen(panel);
    Spawner->Inject(screen);
    auto& opened = screen.Cells().at(2)->Opened()->GetGameObject();
    EXPECT_TRUE(opened.ActiveSelf());
    // Only the figure is hidden; the opened view and the name still work.
    EXPECT_FALSE(Shown(opened, "Figure"));
    EXPECT_EQ(TextOf(opened, "Name"), "Mage");
    EXPECT_GT(Log->Count(Engine::LogLevel::Error), 0u);
}

TEST_F(UnitsScreenTests, StatLinesUseTheMaxPatternWhenTheValueStays)
{
    auto& label = MakeRect("Stat").GetGameObject().AddComponent<Engine::Text>();
    auto& view = label.GetGameObject().AddComponent<Ui::Menu::UnitStatView>();
    // The first pattern takes the current and the next value, the second is used when there is no
    // change to show.
    view.Setup(&label, "{0} -> {1}", "{0}!");
    view.SetValue(1.2f, 1.5f);
    EXPECT_EQ(label.GetText(), "1.2 -> 1.5");
    // Floats near 0.9 are about 6e-8 apart, so adding 1e-8 in float arithmetic rounds back to the
    // same value. The two count as equal and the line reads "0.9!".
    view.SetValue(0.9f, 0.9f + 1e-8f);
    EXPECT_EQ(label.GetText(), "0.9!");
}
} // namespace
