/*
 * Checks the cells that sell allies during a level: their labels, when their buttons are enabled,
 * and what a click takes and spawns. Setup starts a level and collects the cells, the level wallet
 * and the fight, and counts each spawned ally. Tests set the wallet to exact amounts and raise the
 * buy button's click event, then compare the remaining money with the number of allies. A purchase
 * also depends on the level's state, because a fight has to be running for it to go through.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/ActionStage/FightView.h"
#include "Core/GameLoop/GameplayLoopController.h"
#include "Progress/ILocalWallet.h"
#include "Support/Game/LevelFlowFixture.h"
#include "Ui/InGame/CharacterBuyRoot/CharacterBuyRoot.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Ui/Button.h"

namespace
{
using Ui::InGame::CharacterBuyCell;

// A running level with the real units table: swordsman-1 costs 10 money, archer-1 12 money and 2 wood, tank-1 is
// locked.
class CharacterBuyTests : public Testing::LevelFlowFixture
{
protected:
    void SetUp() override
    {
        LevelFlowFixture::SetUp();
        Starter->StartSelectedLevel(false);
        ASSERT_TRUE(StepUntilLevelRuns());
        auto roots = Engine::Runtime::Current()->FindObjectsOfType<Ui::InGame::CharacterBuyRoot>(true);
        ASSERT_EQ(roots.size(), 1u);
        Cells = roots.front()->Cells();
        // The tests index cells 0 to 2 directly, so a shorter list has to stop the setup here.
        ASSERT_GE(Cells.size(), 3u);
        LocalWallet = SceneContainer("Gameplay")->Resolve<Progress::ILocalWallet>();
        Fight = Engine::Runtime::Current()->FindObjectsOfType<Core::ActionStage::FightView>(true).front();
        Fight->AllySpawned().Add([this] { ++Spawned; });
    }

    void SetWallet(int money, int wood)
    {
        LocalWallet->SetAmount("money", money);
        LocalWallet->SetAmount("wood", wood);
    }
    [[nodiscard]] int Money() const { return LocalWallet->GetCurrency("money")->Amount(); }
    // Raises the click event itself and does not look at whether the button is enabled. A click
    // that cannot be paid for therefore reaches the purchase code, which has to refuse it on its
    // own.
    static void Click(CharacterBuyCell& cell) { cell.ButtonBuy()->OnClick().Raise(); }

    std::vector<CharacterBuyCell*> Cells;
    std::shared_ptr<Progress::ILocalWallet> LocalWallet;
    Core::ActionStage::FightView* Fight = nullptr;
    int Spawned = 0;
};

TEST_F(CharacterBuyTests, CellsShowTheTableUnitsAtTheirSavedLevelWithOnePriceLinePerCurrency)
{
    EXPECT_EQ(Cells[0]->Meta()->Meta.Id, "swordsman-1");
    EXPECT_EQ(Cells[1]->Meta()->Meta.Id, "archer-1");
    EXPECT_EQ(Cells[0]->LabelLevel()->GetText(), "1 LVL");
    EXPECT_EQ(Cells[0]->LabelPrice()->GetText(), "10<sprite name=money>");
    EXPECT_EQ(Cells[1]->LabelPrice()->GetText(), "12<sprite name=money>\n2<sprite name=wood>");
    // Cell 0 is the unlocked unit and cell 2 the locked one, so both faces are seen, and exactly
    // one of the two views is on in each.
    for (int i : {0, 2})
    {
        const bool unlocked = Cells[i]->Data()->IsUnlocked();
        EXPECT_EQ(unlocked, i == 0);
        // The whole cell is its buy button; the two views sit on its face.
        const auto* face = Cells[i]->GetGameObject().GetTransform().Find("BuyButton");
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->Find("Opened")->GetGameObject().ActiveSelf(), unlocked);
        EXPECT_EQ(face->Find("Closed")->GetGameObject().ActiveSelf(), !unlocked);
    }
}

TEST_F(CharacterBuyTests, TheBuyButtonFollowsTheWalletOnEveryChange)
{
    struct Case
    {
        int Money;
        int Wood;
        bool Swordsman;
        bool Archer;
    };
    // The amounts sit right at the prices: 9 is one short of the swordsman's 10, and 12 money with
    // 1 wood is one wood short for the archer. The last case drops the money to zero, so buttons
    // must switch off again too.
    for (const Case& c : {Case{9, 5, false, false}, Case{10, 1, true, false}, Case{12, 1, true, false},
                          Case{12, 2, true, true}, Case{0, 2, false, false}})
    {
        SetWallet(c.Money, c.Wood);
        EXPECT_EQ(Cells[0]->ButtonBuy()->Interactable(), c.Swordsman) << c.Money << " " << c.Wood;
        EXPECT_EQ(Cells[1]->ButtonBuy()->Interactable(), c.Archer) << c.Money << " " << c.Wood;
    }
}

TEST_F(CharacterBuyTests, OutsideAFightNothingIsTakenAndInsideOneEachPaidClickSpawnsOneAlly)
{
    SetWallet(25, 0);
    Click(*Cells[0]);
    EXPECT_EQ(Money(), 25) << "Prepare: the fight would refuse the ally, so the price stays";
    EXPECT_EQ(Spawned, 0);

    SceneContainer("Gameplay")->Resolve<Core::GameLoop::GameplayLoopController>()->TransitionToNextState();
    // Leaving the preparation state does not have to start the fight in the same frame, so the
    // test waits until the fight says that it is running.
    ASSERT_TRUE(StepUntil([this] { return Fight->IsRunning(); }));
    for (int i = 0; i < 3; ++i)
    {
        Click(*Cells[0]);
    }
    // Three clicks on 25 money: the first leaves 15, the second 5, and the third is refused
    // because 5 is less than 10.
    EXPECT_EQ(Spawned, 2);
    EXPECT_EQ(Money(), 5);
    // The archer needs 12 money and 2 wood while 5 and 0 are left, so neither the money nor the
    // ally count may move.
    Click(*Cells[1]);
    EXPECT_EQ(Spawned, 2);
    EXPECT_EQ(Money(), 5);
}
} // namespace
