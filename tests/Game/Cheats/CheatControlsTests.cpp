/*
 * Drives the cheat controls as a player would, by typing, clicking and toggling, and checks their
 * effect on the wallets, level progress, pause state and saved data behind them. The controls are
 * built in code on the UI fixture and given their services through Construct. Those services are
 * test worlds or fakes, apart from the erase tests, which work on the preferences and save folder
 * of the running fixture. Where a control shows a value, the tests check both directions: the
 * service follows the control and the control follows the service.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Cheats/CoreCheats/LevelsDebug.h"
#include "Cheats/CoreCheats/PauseToggle.h"
#include "Cheats/CoreCheats/ResetDataButton.h"
#include "Cheats/Currencies/AddCurrencyButton.h"
#include "Cheats/Currencies/CheatsCurrencyCell.h"
#include "Cheats/Wallet/AddLocalCurrencyButton.h"
#include "Cheats/Wallet/LocalCurrencyInputField.h"
#include "Core/GamePauser/IGamePauser.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Meta/RuntimeCurrencyConfig.h"
#include "Progress/LocalWallet.h"
#include "Support/Game/EconomyTestWorld.h"
#include "Support/Game/FakeLevelsProgress.h"
#include "Support/Game/TestLevels.h"
#include "Support/UiFixture.h"
#include "engine/Prefs/PlayerPrefs.h"
#include "engine/Storage/DataFolder.h"
#include "engine/Storage/SaveWriter.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/InputField.h"
#include "engine/Ui/Toggle.h"

using namespace Cheats;
namespace fs = std::filesystem;

namespace
{
class CheatControlsTests : public Testing::UiFixture
{
protected:
    Engine::InputField& MakeInput(const std::string& name)
    {
        return MakeRect(name).GetGameObject().AddComponent<Engine::InputField>();
    }
    // Goes through a whole edit, from focus to the end of editing, so that the control under test
    // sees the text as it would see a player's.
    static void Type(Engine::InputField& input, const std::string& text)
    {
        input.ActivateInputField();
        input.SetText(text);
        input.DeactivateInputField();
    }
};

TEST_F(CheatControlsTests, CurrencyCellReachesTheTypedAmountThroughTheEconomy)
{
    // One pass of the loop below. Typed is the text to enter, except for "max" and "min", which
    // press the buttons instead. An empty Transaction means that none may happen. From 100, typing
    // 120 collects the missing 20 and typing 80 spends 20, while 100 leaves nothing to do. "lots"
    // is no number, so the field returns to 100; "-5" changes no amount but stays in the field.
    struct Case
    {
        const char* Typed;
        int Amount;
        const char* Transaction;
        const char* Shown;
    };
    // "soft" starts at 100 with a soft cap of 1000.
    const std::vector<Case> cases = {
        {"120", 120, "collect Debug", "120"},
        {"80", 80, "spend Debug/DebugPopup", "80"},
        {"100", 100, "", "100"},
        {"lots", 100, "", "100"},
        {"-5", 100, "", "-5"},
        {"max", 1000, "collect Debug", "1000"},
        {"min", 0, "spend Debug/DebugPopup", "0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Typed);
        // A new world for each case brings the amount back to 100 and starts with no transactions.
        Testing::EconomyTestWorld world;
        std::vector<std::string> transactions;
        (void)world.Economy->Collected.Add(
            [&](const Hollin::Economy::TransactionPayload& payload)
            { transactions.push_back("collect " + payload.Transaction->ProductSource().Placement); });
        (void)world.Economy->Purchased.Add(
            [&](const std::shared_ptr<Hollin::Economy::CompletedTransaction>& transaction)
            {
                transactions.push_back("spend " + transaction->ProductSource().Name + "/" +
                                       transaction->ProductSource().Placement);
            });
        Engine::InputField& input = MakeInput("Amount");
        Engine::Button& min = MakeImage("Min").GetGameObject().AddComponent<Engine::Button>();
        Engine::Button& max = MakeImage("Max", nullptr, {0.0f, 300.0f}).GetGameObject().AddComponent<Engine::Button>();
        auto& cell = input.GetGameObject().AddComponentWith<Currencies::CheatsCurrencyCell>(
            [&](Currencies::CheatsCurrencyCell& created)
            {
                created.Construct(world.Wallet, world.Economy);
                created.SetCurrencyId("soft");
                created.SetControls(&input, &min, &max);
            });
        // The cell gets one frame to show its amount before the text is read.
        StepFrames(1);
        EXPECT_EQ(input.GetText(), "100") << "shown from the first frame";
        if (std::string(c.Typed) == "max")
        {
            max.OnClick().Raise();
        }
        else if (std::string(c.Typed) == "min")
        {
            min.OnClick().Raise();
        }
        else
        {
            Type(input, c.Typed);
        }
        StepFrames(1);
        EXPECT_EQ(world.Amount("soft"), c.Amount);
        EXPECT_EQ(transactions, std::string(c.Transaction).empty() ? std::vector<std::string>{}
                                                                   : std::vector<std::string>{c.Transaction});
        EXPECT_EQ(input.GetText(), c.Shown);
        // The fixture outlives the loop, so the objects of this case are removed before the next
        // one makes its own under the same names. The cell shares its object with the input field,
        // so both go together. The removal is immediate because the notification below must find
        // the cell already gone.
        Engine::Object::DestroyImmediate(&cell.GetGameObject());
        Engine::Object::DestroyImmediate(&min.GetGameObject());
        Engine::Object::DestroyImmediate(&max.GetGameObject());
        // A destroyed cell no longer listens to its currency.
        world.Wallet->GetCurrency("soft")->NotifyChanged(0);
    }
}

TEST_F(CheatControlsTests, QuickGrantsAndTheLevelCurrencyField)
{
    Testing::EconomyTestWorld world;
    // The button is added before the grant component on the same object, and the click is then
    // triggered on the grant component itself.
    auto& grant = MakeImage("Grant").GetGameObject();
    grant.AddComponent<Engine::Button>();
    grant
        .AddComponentWith<Currencies::AddCurrencyButton>(
            [&](Currencies::AddCurrencyButton& b)
            {
                b.Construct(world.Economy);
                b.SetGrant("soft", 5000);
            })
        .TriggerClick();
    StepFrames(1);
    EXPECT_EQ(world.Amount("soft"), 5100) << "forced past the soft cap";

    // A level currency that starts at 50, which is the amount the field shows first.
    auto metas = std::make_shared<std::vector<Meta::CurrencyMeta>>(
        std::vector<Meta::CurrencyMeta>{Meta::CurrencyMeta("money", 50, {}, {}, 0)});
    auto localWallet = std::make_shared<Progress::LocalWallet>(std::make_shared<Meta::RuntimeCurrencyConfig>(metas));
    Engine::InputField& input = MakeInput("Money");
    input.GetGameObject().AddComponentWith<Wallet::LocalCurrencyInputField>(
        [&](Wallet::LocalCurrencyInputField& field)
        {
            field.Construct(localWallet);
            field.SetCurrencyId("money");
            field.SetInputField(&input);
        });
    EXPECT_EQ(input.GetText(), "50");
    // The field adds the difference to the wallet: 20 - 50 = -30, and 50 - 30 leaves 20.
    Type(input, "20");
    EXPECT_EQ(localWallet->GetCurrency("money")->Amount(), 20) << "a negative difference is added too";
    // No number can be read from this, so the wallet keeps its 20 and the field goes back to
    // showing it.
    Type(input, "x");
    EXPECT_EQ(input.GetText(), "20");
    auto& addMoney = MakeImage("Add Money").GetGameObject();
    addMoney.AddComponent<Engine::Button>();
    addMoney
        .AddComponentWith<Wallet::AddLocalCurrencyButton>(
            [&](Wallet::AddLocalCurrencyButton& b)
            {
                b.Construct(localWallet);
                b.SetGrant("money", 7);
            })
        .TriggerClick();
    // 20 + 7. No frame is stepped in between, so the field must follow the wallet's change at
    // once.
    EXPECT_EQ(input.GetText(), "27");
    // While its object is inactive the field ignores the wallet: the amount becomes 3 but the old
    // text stays.
    input.GetGameObject().SetActive(false);
    localWallet->SetAmount("money", 3);
    EXPECT_EQ(input.GetText(), "27") << "no refresh while disabled";
}

TEST_F(CheatControlsTests, LevelsMoveOnCompletingTheSelectedLevel)
{
    auto progress = std::make_shared<Testing::FakeLevelsProgress>();
    for (int number = 1; number <= 5; ++number)
    {
        progress->Levels.push_back(Testing::MakeTestLevel(number, 1));
    }
    auto& levels = MakeRect("Levels").GetGameObject().AddComponentWith<CoreCheats::LevelsDebug>(
        [&](CoreCheats::LevelsDebug& l) { l.Construct(progress); });
    progress->Selected = 3;
    // Moving on from 3 completes level 3 and selects 4.
    levels.MoveBy(1);
    EXPECT_EQ(progress->CompletedCalls, std::vector<int>{3});
    EXPECT_EQ(progress->Selected, 4);
    progress->Selected = 1;
    // A step back also completes the level being left: from 1, the selection becomes 0 and the
    // recorded calls grow to {3, 1}.
    levels.MoveBy(-1);
    EXPECT_EQ(progress->CompletedCalls, (std::vector<int>{3, 1}));
    EXPECT_EQ(progress->Selected, 0);
    // Level 3 was completed by the first move, so moving on from it again must add no third call.
    progress->Selected = 3;
    levels.MoveBy(1);
    EXPECT_EQ(progress->CompletedCalls.size(), 2u) << "a completed level is not completed again";
    levels.Reset();
}

// Keeps the pause in a plain field that the test can set and read. Pause stores the value without
// raising the event, so a toggle tested against this fake has to learn the starting state from
// IsPaused.
class FakePauser : public Core::GamePauser::IGamePauser
{
public:
    Engine::EventView<bool> Paused() override { return _paused; }
    bool IsPaused() const override { return Value; }
    void Pause(bool isPaused) override { Value = isPaused; }
    bool Value = false;

private:
    Engine::Event<bool> _paused;
};

TEST_F(CheatControlsTests, PauseToggleShowsAndSwitchesThePause)
{
    auto pauser = std::make_shared<FakePauser>();
    // Set before the toggle component exists, so the check below proves that the toggle takes over
    // a pause already in force.
    pauser->Value = true;
    auto& object = MakeImage("Pause").GetGameObject();
    auto& toggle = object.AddComponent<Engine::Toggle>();
    object.AddComponentWith<CoreCheats::PauseToggle>(
        [&](CoreCheats::PauseToggle& t)
        {
            t.Construct(pauser);
            t.SetToggle(&toggle);
        });
    EXPECT_TRUE(toggle.IsOn());
    toggle.SetIsOn(false);
    EXPECT_FALSE(pauser->Value);
}

TEST_F(CheatControlsTests, EraseDeletesPreferencesAndSavesInsideTheDataFolderOnlyThenQuits)
{
    fs::path saves = Engine::DataFolder::SaveRoot();
    Testing::TempFolder outside;
    Testing::TempFolder::WriteText(outside.Path() / "keep.json", "{}");
    Testing::TempFolder::WriteText(saves / "Wallet" / "wallet.json", "{}");
    Testing::TempFolder::WriteText(saves / "top.json", "{}");
    // A linked folder inside the saves. Deleting through it would remove keep.json, while deleting
    // the link itself leaves that file alone.
    fs::create_directory_symlink(outside.Path(), saves / "linked");
    Engine::PlayerPrefs::Shared().SetInt("analytics.global.sessions_count", 3);
    Engine::PlayerPrefs::Shared().SetString("other", "x");

    auto& object = MakeImage("Erase").GetGameObject();
    object.AddComponent<Engine::Button>();
    auto& button = object.AddComponent<CoreCheats::ResetDataButton>();
    // The button needs the runtime to quit the game and the writer that owns the pending saves.
    button.Construct(*Runtime, Engine::SaveWriter::Shared());
    button.TriggerClick();

    EXPECT_FALSE(Engine::PlayerPrefs::Shared().HasKey("analytics.global.sessions_count"));
    EXPECT_FALSE(Engine::PlayerPrefs::Shared().HasKey("other"));
    EXPECT_TRUE(fs::exists(saves)) << "the folder itself stays";
    // Covers the nested wallet folder, the file at the top and the link in one check.
    EXPECT_TRUE(fs::is_empty(saves));
    EXPECT_TRUE(fs::exists(outside.Path() / "keep.json")) << "a link is deleted, not followed";
    EXPECT_TRUE(Runtime->IsQuitting());
}

TEST_F(CheatControlsTests, EraseWithoutASavesFolderLogsTheFailure)
{
    Engine::PlayerPrefs::Shared().SetString("other", "x");
    fs::remove_all(Engine::DataFolder::SaveRoot());
    // Called directly, without a button or a runtime. The missing folder must not stop the
    // preferences from being erased, and the failure has to appear in the log with the folder's
    // name.
    CoreCheats::ResetDataButton::EraseAllData(Engine::SaveWriter::Shared());
    EXPECT_FALSE(Engine::PlayerPrefs::Shared().HasKey("other"));
    EXPECT_TRUE(Log->ContainsSubstring(Engine::LogLevel::Error, "JsonSaves"));
}
} // namespace
