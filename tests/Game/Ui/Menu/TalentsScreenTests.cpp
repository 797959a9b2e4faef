/*
 * Checks the talents screen against a short, known price ladder: card labels, the price of the
 * next upgrade, the random draw, the purchase and the affordability indicator. The fixture
 * replaces the prices in default stats, binds them, then builds and injects the screen, so the
 * bindings have to exist before injection. Tests set saved levels or grant hard currency and read
 * the result from labels and progress. The ladder comes from a virtual method, which lets a
 * derived fixture run the same screen with other prices.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Meta/MetaJson.h"
#include "Support/Game/MenuScreensWorld.h"
#include "Ui/Menu/TalentsScreen/MenuTalentCell.h"
#include "Ui/Menu/TalentsScreen/TalentIconsConfig.h"
#include "Ui/Menu/TalentsScreen/TalentUpgradeButton.h"
#include "Ui/Menu/TalentsScreen/TalentUpgradePopup.h"
#include "Ui/Menu/TalentsScreen/TalentsScreen.h"
#include "engine/Core/GameObject.h"
#include "engine/Random/Random.h"
#include "engine/Ui/Text.h"
#include "scenes/MenuScreens.h"

namespace
{
using Ui::Menu::MenuTalentCell;
using Ui::Menu::TalentUpgradePopup;

// Searches inactive children too, so hidden labels can be read. A name that is not found gives a
// marker text, which makes the failed comparison say which label was absent.
std::string LabelOf(const Engine::Component& owner, const std::string& name)
{
    for (auto* text : owner.GetGameObject().GetComponentsInChildren<Engine::Text>(true))
    {
        if (text->GetGameObject().Name() == name)
        {
            return text->GetText();
        }
    }
    return "<missing " + name + ">";
}

// Looks at the whole parent chain, so a label under a hidden parent counts as not shown. An
// unknown name gives false as well.
bool Shown(const Engine::Component& owner, const std::string& name)
{
    for (auto* text : owner.GetGameObject().GetComponentsInChildren<Engine::Text>(true))
    {
        if (text->GetGameObject().Name() == name)
        {
            return text->GetGameObject().ActiveInHierarchy();
        }
    }
    return false;
}

class TalentsScreenTests : public Testing::MenuScreensWorld
{
protected:
    void SetUp() override
    {
        MenuScreensWorld::SetUp();
        // Default stats make a round trip through JSON text. They are then written out again so
        // that the ladder alone can be replaced before the final read.
        Stats = Meta::MetaJson::ReadBaseStats(
            nlohmann::ordered_json::parse(Meta::MetaJson::Write(Meta::BaseStats()).dump()));
        auto json = Meta::MetaJson::Write(*Stats);
        // The virtual call reaches a derived fixture's ladder because SetUp runs after
        // construction has finished.
        json["talent_upgrade_price"] = Ladder();
        Stats = Meta::MetaJson::ReadBaseStats(json);
        Container->Bind<Meta::BaseStats>().FromInstance(Stats);
        Container->Bind<Ui::Menu::TalentIconsConfig>().FromInstance(std::make_shared<Ui::Menu::TalentIconsConfig>());
        // Built detached and injected before it wakes, as the menu scene's context does.
        _panel = Engine::GameObject::CreateDetachedWith<Engine::RectTransform>("Talents");
        auto& panel = static_cast<Engine::RectTransform&>(_panel->GetTransform());
        panel.SetSizeDelta({1080.0f, 1920.0f});
        Screen = &Content::BuildTalentsScreen(panel);
        Spawner->Inject(*Screen->UpgradeButton());
        Spawner->Inject(*Screen);
        panel.SetParent(CanvasRect, false);
    }

    // The talent upgrade prices the balance gives.
    [[nodiscard]] virtual nlohmann::ordered_json Ladder() const { return {5, 10, 20}; }
    [[nodiscard]] Ui::Menu::TalentUpgradeButton& Button() const { return *Screen->UpgradeButton(); }
    // The order of this list matters: tests take index 0 as base-hp and index 1 as start-money.
    [[nodiscard]] std::vector<MenuTalentCell*> Cards() const
    {
        std::vector<MenuTalentCell*> cards;
        for (auto* cell : Screen->GetGameObject().GetComponentsInChildren<MenuTalentCell>(true))
        {
            cards.push_back(cell);
        }
        return cards;
    }
    // Raises the click event directly instead of going through the pointer, so the handler runs
    // even when the button is not interactable.
    void Press()
    {
        Button().Button()->OnClick().Raise();
        StepFrames(2);
    }
    [[nodiscard]] int Level(const std::string& id) const { return TalentsProgress->GetTalent(id).Data->Level(); }

    std::shared_ptr<Meta::BaseStats> Stats;
    Ui::Menu::TalentsScreen* Screen = nullptr;

private:
    // Holds the panel that was created detached; Screen is a plain pointer into it.
    std::shared_ptr<Engine::GameObject> _panel;
};

TEST_F(TalentsScreenTests, CardsFollowTheTableAndShowLockedTalentsAtTheirFirstRow)
{
    auto cards = Cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(LabelOf(*cards[0], "Name"), "Sturdy Walls");
    EXPECT_EQ(LabelOf(*cards[0], "Level"), "LVL 0");
    // A locked talent shows the value of its first row, the same +10% it has at level 1, so only
    // the level label and the lock tell them apart.
    EXPECT_EQ(LabelOf(*cards[0], "Value"), "+10%");
    EXPECT_TRUE(Shown(*cards[0], "Locked"));
    EXPECT_EQ(LabelOf(*cards[1], "Value"), "+10");

    struct Row
    {
        int Level;
        std::string LevelLabel;
        std::string Value;
    };
    auto saved = std::dynamic_pointer_cast<Progress::SavedTalent>(TalentsProgress->GetTalent("base-hp").Data);
    for (const auto& row : std::vector<Row>{{1, "LVL 1", "+10%"}, {2, "LVL 2", "+25%"}, {3, "MAX", "-5.5%"}})
    {
        // The labels are read right after the level is set, with no frame stepped, so the card
        // must react to the change itself. Level 3 is the last row and shows MAX in place of a
        // number.
        saved->SetLevel(row.Level);
        EXPECT_EQ(LabelOf(*cards[0], "Level"), row.LevelLabel);
        EXPECT_EQ(LabelOf(*cards[0], "Value"), row.Value);
        EXPECT_FALSE(Shown(*cards[0], "Locked"));
    }
}

// The price is the ladder entry at the total of talent levels, the last entry past its end.
TEST_F(TalentsScreenTests, ThePriceClimbsTheLadderWithTheTotalOfTalentLevels)
{
    auto hp = std::dynamic_pointer_cast<Progress::SavedTalent>(TalentsProgress->GetTalent("base-hp").Data);
    auto money = std::dynamic_pointer_cast<Progress::SavedTalent>(TalentsProgress->GetTalent("start-money").Data);
    struct Row
    {
        int Hp;
        int Money;
        int Price;
    };
    // The total of levels is the index into {5, 10, 20}: 0+0 gives 5, 1+0 gives 10, 1+1 gives 20.
    // With 3+1 the index is 4, past the end, and the last price of 20 stays.
    for (const auto& row : std::vector<Row>{{0, 0, 5}, {1, 0, 10}, {1, 1, 20}, {3, 1, 20}})
    {
        hp->SetLevel(row.Hp);
        money->SetLevel(row.Money);
        EXPECT_EQ(Button().GetCurrentPrice(), row.Price) << row.Hp << "+" << row.Money;
    }
}

TEST_F(TalentsScreenTests, APressSpendsTheLadderPriceAndRaisesASeededRandomTalent)
{
    GrantHard(40);
    EXPECT_TRUE(Screen->IsIndicatorActive());
    std::vector<std::string> sources;
    Economy->Purchased.Add(
        [&](const auto& transaction)
        { sources.push_back(transaction->ProductSource().Name + "/" + transaction->ProductSource().Placement); });

    // A fixed seed makes the draw repeatable. The test does not assume which talent it yields; it
    // records the result and compares with it later.
    Engine::Random::InitState(7);
    Press();
    // No levels are owned yet, so the first price applies: 40 - 5 = 35.
    EXPECT_EQ(Hard(), 35);
    EXPECT_EQ(Level("base-hp") + Level("start-money"), 1);
    const std::string first = Level("base-hp") == 1 ? "base-hp" : "start-money";
    auto* popup = Popups->FindOpenedPopup<TalentUpgradePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Cell()->Info()->Data->Id(), first);
    // Start-money has a single level, so its first upgrade already reads MAX, while base-hp reads
    // LVL 1.
    EXPECT_EQ(LabelOf(*popup->Cell(), "Level"), Level(first) == 1 && first == "base-hp" ? "LVL 1" : "MAX");

    // The same seed draws the same talent again.
    for (auto* talent : {"base-hp", "start-money"})
    {
        // Both levels go back to 0 so the second draw has the same candidates as the first; with
        // other candidates the same seed could give another talent.
        std::dynamic_pointer_cast<Progress::SavedTalent>(TalentsProgress->GetTalent(talent).Data)->SetLevel(0);
    }
    Engine::Random::InitState(7);
    std::optional<Progress::TalentInfo> drawn;
    // Draws without buying, which is why the purchase list below still has one entry.
    ASSERT_TRUE(Button().SelectTalentToUpgrade(drawn));
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->Data->Id(), first);
    EXPECT_EQ(sources, std::vector<std::string>{"TalentUpgrade/TalentUpgrade"});
}

TEST_F(TalentsScreenTests, ATalentAtItsLastLevelIsNeverDrawnAndAllAtMaxHidesTheButton)
{
    GrantHard(100);
    // Level 1 is the last for start-money, so the three presses can only raise base-hp.
    std::dynamic_pointer_cast<Progress::SavedTalent>(TalentsProgress->GetTalent("start-money").Data)->SetLevel(1);
    for (int i = 0; i < 3; ++i)
    {
        Press();
    }
    EXPECT_EQ(Level("base-hp"), 3);
    // The total starts at 1 because of start-money: the presses cost ladder entries 1 and 2, then
    // the last entry again, so 10 + 20 + 20 = 50.
    EXPECT_EQ(Hard(), 100 - 10 - 20 - 20);
    auto* root = &Button().GetGameObject();
    EXPECT_FALSE(root->ActiveSelf()) << "nothing left to raise";
    EXPECT_FALSE(Screen->IsIndicatorActive());

    const int hard = Hard();
    // The click is raised although the button is hidden, to show that the handler itself finds no
    // talent, spends nothing and logs it.
    Button().Button()->OnClick().Raise();
    StepFrames(2);
    EXPECT_EQ(Hard(), hard);
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "Not Found Talent To upgrade"));
}

TEST_F(TalentsScreenTests, WithoutEnoughHardThePressDoesNothingAndEarningLightsTheIndicator)
{
    // One short of the first price of 5.
    GrantHard(4);
    auto* indicator = &Button().GetGameObject().GetTransform().Find("Indicator")->GetGameObject();
    EXPECT_FALSE(indicator->ActiveSelf());
    EXPECT_FALSE(Button().Button()->IsInteractable());
    // Bypasses the disabled look of the button, so the refusal has to come from the handler.
    Button().Button()->OnClick().Raise();
    StepFrames(2);
    EXPECT_EQ(Level("base-hp") + Level("start-money"), 0);
    EXPECT_EQ(Hard(), 4);

    int raises = 0;
    Screen->IndicatorUpdated.Add([&] { ++raises; });
    // Brings the balance to exactly 5: having just the price is enough.
    GrantHard(1);
    EXPECT_TRUE(indicator->ActiveSelf());
    EXPECT_TRUE(Button().Button()->IsInteractable());
    EXPECT_TRUE(Screen->IsIndicatorActive());
    // At least one raise is required; the exact number is left open.
    EXPECT_GT(raises, 0);
}

// A balance without talent prices sells no upgrade: it is not free.
class TalentsWithoutPricesTests : public TalentsScreenTests
{
protected:
    [[nodiscard]] nlohmann::ordered_json Ladder() const override { return nlohmann::ordered_json::array(); }
};

TEST_F(TalentsWithoutPricesTests, AnEmptyLadderSellsNothing)
{
    // Plenty of currency, so the missing price is the only reason left for refusing the sale.
    GrantHard(100);
    EXPECT_FALSE(Button().Button()->IsInteractable());
    Button().Button()->OnClick().Raise();
    StepFrames(2);
    EXPECT_EQ(Level("base-hp") + Level("start-money"), 0);
    EXPECT_EQ(Hard(), 100);
}
} // namespace
