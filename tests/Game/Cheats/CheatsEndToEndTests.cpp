/*
 * Boots the whole game for each test, works its cheat panels by clicking UI objects found by name
 * or pressing F1, and then checks what the player would keep. Progress checks mostly read the JSON
 * files under the save folder, after flushing the write queue, so they cover the path from button
 * to disk. Level checks ask the container of the Gameplay scene instead, or wait for a screen to
 * appear. Waits are counted in frames, because time moves on only when a test steps it. Static
 * settings such as the visibility of the cheats outlive a fixture, so they are put back around the
 * tests.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Cheats/CheatsVisibility.h"
#include "Cheats/Menu/ResetUnitLevelButton.h"
#include "Core/GamePauser/IGamePauser.h"
#include "CustomTools/CursorCanvas_v0.4/CursorCanvas.h"
#include "Hollin/Analytics/SdkProviders/DeviceIdentifier.h"
#include "Progress/IGameCurrency.h"
#include "Progress/ILocalWallet.h"
#include "Progress/IUnitsProgress.h"
#include "Progress/IWallet.h"
#include "Progress/SavedUnit.h"
#include "Support/Game/BootedGameFixture.h"
#include "Support/UiDriver.h"
#include "Ui/Menu/UnitsScreen/UnitUpgradePopup.h"
#include "engine/Core/GameObject.h"
#include "engine/Input/Input.h"
#include "engine/Storage/SaveWriter.h"
#include "engine/System/NullSystemBackend.h"
#include "engine/System/SystemServices.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/InputField.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/UiMaterial.h"

namespace fs = std::filesystem;

namespace
{
// The cheats of the real game, reached through the opener, F1 and clicks, checked on the saved files.
class CheatsEndToEndTests : public Testing::BootedGameFixture
{
protected:
    void SetUp() override
    {
        // Set before the boot, so that the game starts with the cheats visible whatever an earlier
        // test left behind. TearDown sets it again for the tests that run after this one.
        Cheats::CheatsVisibility::SetIsShown(true);
        BootedGameFixture::SetUp();
        // Comes after the base SetUp, since the driver is built on the Runtime of the booted game.
        Driver = std::make_unique<Testing::UiDriver>(*Runtime);
    }
    void TearDown() override
    {
        BootedGameFixture::TearDown();
        Cheats::CheatsVisibility::SetIsShown(true);
    }

    // Null from FindUi is read as "not on screen"; the tests rely on this for panels that have
    // been closed as well as for ones not opened yet.
    [[nodiscard]] bool Shown(const std::string& name) const { return Driver->FindUi(name) != nullptr; }
    // A failed assertion here returns from this helper only. The calling test is marked as failed
    // but runs on to its next line.
    void Click(const std::string& name) { ASSERT_TRUE(Driver->Click(name)) << name; }
    void PressF1()
    {
        // The key is down for one frame and up for one frame, so two calls in a row count as two
        // separate presses, which open and then close the panel.
        Engine::Input::FeedKey(Engine::KeyCode::F1, true);
        StepFrames(1);
        Engine::Input::FeedKey(Engine::KeyCode::F1, false);
        StepFrames(1);
    }
    // Focuses the named field, types the text and ends the edit with Return.
    void Type(const std::string& fieldName, const std::string& text)
    {
        Click(fieldName);
        auto* field = Driver->FindUi(fieldName)->GetComponent<Engine::InputField>();
        ASSERT_TRUE(field->IsFocused());
        // Empties the field first, so that the fed characters are the whole text: typing 123 ends
        // as 123, whatever amount stood there.
        field->SetTextWithoutNotify("");
        Engine::Input::FeedText(text);
        StepFrames(1);
        Engine::Input::FeedKey(Engine::KeyCode::Return, true);
        StepFrames(1);
        Engine::Input::FeedKey(Engine::KeyCode::Return, false);
        StepFrames(1);
    }

    [[nodiscard]] fs::path Saves() const { return Data->Path() / "JsonSaves"; }
    // A save file as written, once the queued writes are done.
    [[nodiscard]] nlohmann::json Saved(const std::string& collection, const std::string& key) const
    {
        // Saves are written through a queue; without the flush the file could still hold the state
        // from before the click.
        Engine::SaveWriter::Shared().Flush();
        // The collection is a folder and the key a file name, so "status" and "Wallet" give
        // JsonSaves/status/Wallet.json.
        std::ifstream in(Saves() / collection / (key + ".json"));
        if (!in)
        {
            // Becomes a JSON null. The searches below find nothing in it, so a missing file gives
            // an empty set from SavedValues and -1 from SavedAmount. A file that is there but
            // malformed makes parse throw instead.
            return nullptr;
        }
        return nlohmann::json::parse(in);
    }
    // Every value of a member name anywhere in a saved document.
    static void Collect(const nlohmann::json& json, const std::string& member, std::set<std::string>& into)
    {
        // Walks objects and arrays depth first; scalars and null end the recursion.
        if (json.is_object())
        {
            for (const auto& [key, value] : json.items())
            {
                if (key == member)
                {
                    // Stores the JSON spelling, so expected values must be written the same way:
                    // the number 1 is "1", while the string FirstEnter keeps its quotes. Being a
                    // set, it merges repeated values and ignores their order.
                    into.insert(value.dump());
                }
                // The value of a matching member is searched too, so nested members of the same
                // name are also found.
                Collect(value, member, into);
            }
        }
        else if (json.is_array())
        {
            for (const auto& value : json)
            {
                Collect(value, member, into);
            }
        }
    }
    // An empty result means that no such member was found; it does not tell a missing file from
    // one without entries.
    [[nodiscard]] std::set<std::string> SavedValues(const std::string& collection, const std::string& key,
                                                    const std::string& member) const
    {
        std::set<std::string> values;
        Collect(Saved(collection, key), member, values);
        return values;
    }
    // The saved amount of a currency of the wallet file.
    [[nodiscard]] int SavedAmount(const std::string& currencyId) const
    {
        // Stays -1 when the currency is not found, which differs from a saved amount of 0.
        int amount = -1;
        // A std::function rather than a plain lambda, because the search has to call itself by
        // name.
        std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& json)
        {
            // The object test must come first, as value() throws on anything that is not an
            // object.
            if (json.is_object() && json.value("id", std::string()) == currencyId && json.contains("amount"))
            {
                amount = json["amount"].get<int>();
            }
            for (const auto& value : json)
            {
                // nlohmann iterates a scalar as a range of one element, the scalar itself, so
                // stepping into one would recurse without end.
                if (value.is_structured())
                {
                    find(value);
                }
            }
        };
        find(Saved("status", "Wallet"));
        return amount;
    }

    std::unique_ptr<Testing::UiDriver> Driver;
};

TEST_F(CheatsEndToEndTests, TheOpenerAndF1ShowTheViewOfTheRootState)
{
    ASSERT_TRUE(Shown("OpenCheats"));
    EXPECT_FALSE(Shown("MenuCheats"));
    Click("OpenCheats");
    EXPECT_TRUE(Shown("MenuCheats"));
    Click("CloseCheats");
    EXPECT_FALSE(Shown("MenuCheats"));
    PressF1();
    EXPECT_TRUE(Shown("MenuCheats"));
    PressF1();
    // Looks for the main popup itself, not just the view inside it, so an open but empty panel
    // would fail.
    EXPECT_FALSE(Shown("CheatsMainPopup"));

    // The panel is closed at this point, so the next F1 opens it afresh and the view is picked for
    // the level.
    ASSERT_TRUE(StartLevel());
    PressF1();
    EXPECT_TRUE(Shown("InGameCheats")) << "the level's view listed first";
    EXPECT_FALSE(Shown("LevelGameplayCheats"));
    EXPECT_FALSE(Shown("MenuCheats"));
}

TEST_F(CheatsEndToEndTests, MenuCheatsChangeTheSavedProgress)
{
    Click("OpenCheats");
    Click("Currencies");
    // Read before the click as the base of the sum: from 500 the file must then say 10500.
    const int soft = Project().Resolve<Progress::IWallet>()->GetCurrency("soft")->Amount();
    Click("Add soft");
    StepFrames(1);
    EXPECT_EQ(SavedAmount("soft"), soft + 10000) << "granted past the caps";
    // Typing sets the amount rather than adding to it, so the result does not depend on the grant
    // above.
    Type("Amount", "123");
    EXPECT_EQ(SavedAmount("soft"), 123) << "the typed amount is reached through the economy";
    Click("Back");

    Click("Levels");
    Click("NextLevel");
    // One press completes level 1 and moves the selection on to level 2.
    EXPECT_EQ(SavedValues("progress", "CompletedLevels", "number"), std::set<std::string>{"1"});
    EXPECT_EQ(SavedValues("status", "LevelSelection", "selected_level"), std::set<std::string>{"2"});
    Click("ResetLevels");
    EXPECT_TRUE(SavedValues("progress", "CompletedLevels", "number").empty());
    // The reset leaves a selection behind, level 1, while the list of completed levels ends up
    // empty.
    EXPECT_EQ(SavedValues("status", "LevelSelection", "selected_level"), std::set<std::string>{"1"});
    Click("Back");

    Click("Tutorials");
    Click("CompleteAll");
    EXPECT_EQ(SavedValues("progress", "Tutorials", "id"),
              (std::set<std::string>{"\"FirstEnter\"", "\"GameOverWin\"", "\"HeroUpgrade\"", "\"TalentUpgrade\""}));
    Click("ResetAll");
    EXPECT_TRUE(SavedValues("progress", "Tutorials", "id").empty());
    Click("Back");

    Click("Tools");
    // Kept for last: it empties the saves the steps above read and makes the runtime quit. The
    // folder itself stays.
    Click("EraseAllData");
    EXPECT_TRUE(Runtime->IsQuitting());
    EXPECT_TRUE(fs::exists(Saves()));
    EXPECT_TRUE(fs::is_empty(Saves())) << "the next start is a first start";
}

TEST_F(CheatsEndToEndTests, TheGeneralPopupCopiesTheDeviceId)
{
    // This backend keeps the clipboard text where the test can read it back. It is installed
    // before the click that copies.
    auto system = std::make_shared<Engine::NullSystemBackend>();
    Engine::SystemServices::SetBackend(system);
    Click("OpenCheats");
    Click("General");
    auto* caption = Driver->FindUi("CopyDeviceId")->GetComponentInChildren<Engine::Text>();
    EXPECT_EQ(caption->GetText(), "Copy");
    Click("CopyDeviceId");
    EXPECT_EQ(caption->GetText(), "Copied!");
    auto* copy = Driver->FindUi("CopyDeviceId")->GetComponent<Engine::Button>();
    EXPECT_FALSE(copy->Interactable());
    // Asserted, not expected, because the next line dereferences the material.
    ASSERT_NE(copy->TargetGraphic()->Material(), nullptr);
    EXPECT_TRUE(copy->TargetGraphic()->Material()->Grayscale()) << "a button that cannot be pressed looks grey";
    EXPECT_EQ(system->ClipboardText(), Hollin::Analytics::DeviceIdentifier::Get());
    // The backend is held statically, so the test's own one is taken out again at the end.
    Engine::SystemServices::SetBackend(nullptr);
}

TEST_F(CheatsEndToEndTests, TheUnitPopupPutsItsUnitBackToLevelOne)
{
    Click("UnitsButton");
    StepFrames(90);
    Click("Opened");
    // The popup may need several frames to appear; the wait ends as soon as its button is found,
    // or fails after 120.
    ASSERT_TRUE(StepUntil([this] { return Shown("ResetUnitLevel"); }, 120));
    StepFrames(30);
    auto* popup = Runtime->FindObjectsOfType<Ui::Menu::UnitUpgradePopup>(false).front();
    // The popup's payload is the game's own unit, so the change below reaches the object that is
    // saved. The cast gives null if the data is of another type.
    auto* unit = dynamic_cast<Progress::SavedUnit*>(popup->Payload()->Data.get());
    ASSERT_NE(unit, nullptr);
    // Raises the level first; a unit already at level 1 would pass without the button doing
    // anything.
    unit->SetLevel(3);
    // In the menu the popups' canvas lies under the menu's for the pointer, so this button is pressed directly.
    Driver->FindUi("ResetUnitLevel")->GetComponent<Cheats::Menu::ResetUnitLevelButton>()->TriggerClick();
    EXPECT_EQ(unit->Level(), 1);
    nlohmann::json units = Saved("progress", "Units");
    // The level is checked only inside a match, so without this flag a file lacking the unit would
    // pass.
    bool found = false;
    std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& json)
    {
        if (json.is_object() && json.value("id", std::string()) == unit->Id())
        {
            found = true;
            // The default of 0 makes an entry without a level fail, since 0 is not 1.
            EXPECT_EQ(json.value("level", 0), 1);
        }
        for (const auto& value : json)
        {
            if (value.is_structured())
            {
                find(value);
            }
        }
    };
    find(units);
    EXPECT_TRUE(found) << units.dump();
}

TEST_F(CheatsEndToEndTests, LevelCheatsPauseEditTheLevelWalletAndEndTheLevel)
{
    ASSERT_TRUE(StartLevel());
    PressF1();
    Click("Level wallet");
    Type("Amount", "777");
    // Resolved from the level's container, not the project's: this is the wallet of the running
    // level, and its amount is checked in memory, not in a save file.
    auto wallet = SceneContainer("Gameplay")->Resolve<Progress::ILocalWallet>();
    EXPECT_EQ(wallet->GetCurrency("money")->Amount(), 777);
    Click("Back");

    Click("Level");
    Click("Box");
    EXPECT_TRUE(SceneContainer("Gameplay")->Resolve<Core::GamePauser::IGamePauser>()->IsPaused());
    // Clicks the same box a second time, so that the level is not ended with the pause box still
    // ticked.
    Click("Box");
    Click("End Lose");
    EXPECT_TRUE(StepUntil([this] { return Shown("LoseScreen"); }, 300)) << "every end listener runs as for a loss";
}

// The level's tools leave for the menu at once: the level is neither won, lost nor abandoned.
TEST_F(CheatsEndToEndTests, TheLevelToolsGoBackToTheMenuWithoutAResult)
{
    ASSERT_TRUE(StartLevel());
    PressF1();
    // The level view's own "Tools" row (the opener's holder bears the same name).
    auto* view = Driver->FindUi("InGameCheats");
    ASSERT_NE(view, nullptr);
    // Searches below the level view only, where a search by name over the whole UI could return
    // the other "Tools". The cast passes a null on, so the assertion covers both a missing row and
    // one of another type.
    auto* tools = dynamic_cast<Engine::RectTransform*>(view->GetTransform().Find("Tools"));
    ASSERT_NE(tools, nullptr);
    Driver->ClickAt(Testing::UiDriver::ScreenCenter(*tools));
    Click("ExitToMenu");
    // Leaving takes a scene change, so the menu gets up to 600 frames to show; the checks after it
    // look at the state once it is there.
    EXPECT_TRUE(StepUntil([this] { return Shown("MainScreenScroll"); }, 600));
    EXPECT_FALSE(Shown("LoseScreen"));
    EXPECT_TRUE(SavedValues("progress", "CompletedLevels", "number").empty());
    EXPECT_FALSE(Log->Contains(Engine::LogLevel::Error, ""));
}

TEST_F(CheatsEndToEndTests, HidingTheToolsAndTheHoldThatBringsThemBack)
{
    StepFrames(2);
    ASSERT_TRUE(Shown("Badge")) << "the frame-rate meter is on screen";
    Click("HideTools");
    EXPECT_FALSE(Shown("OpenCheats"));
    EXPECT_FALSE(Shown("Badge"));
    PressF1();
    EXPECT_FALSE(Shown("MenuCheats")) << "hidden tools stay hidden";

    // Top left corner of the screen, held for the overlay's 4 s.
    const Engine::Vector2 corner{60.0f, 1860.0f};
    // The pointer stays down until Release, so the frames stepped in between count as one hold.
    Driver->Press(corner);
    StepFrames(180);
    EXPECT_FALSE(Shown("OpenCheats")) << "3 s is not enough";
    // Brings the hold to 250 frames. With 180 frames as 3 s that is about 4.2 s, just past the
    // limit.
    StepFrames(70);
    Driver->Release(corner);
    EXPECT_TRUE(Shown("OpenCheats"));
    EXPECT_TRUE(Shown("Badge"));
}

TEST_F(CheatsEndToEndTests, TheCaptureCursorIsSwitchedFromTheToolsAndFollowsThePointer)
{
    // One cursor is expected, in a persistent scene, so that it lives on through scene changes.
    auto cursors = Runtime->FindObjectsOfType<CustomTools::CursorCanvas>(true);
    ASSERT_EQ(cursors.size(), 1u);
    CustomTools::CursorCanvas* cursor = cursors.front();
    EXPECT_TRUE(cursor->GetGameObject().GetScene()->IsPersistent());
    EXPECT_TRUE(cursor->Hidden());
    Click("OpenCheats");
    Click("Tools");
    Click("Box");
    EXPECT_FALSE(cursor->Hidden());
    EXPECT_FLOAT_EQ(cursor->GetComponent<Engine::CanvasGroup>()->Alpha(), 1.0f);
    Click("NextCursor");
    EXPECT_EQ(cursor->CurrentCursorType(), CustomTools::CursorType::Cursor_1);
    // The panel is closed before the pointer moves, so the cursor has to work without it.
    Click("CloseCheats");

    Driver->MoveTo({300.0f, 400.0f});
    // Gives the cursor time to catch up with the pointer; the checks below then allow it to be 1
    // unit off.
    StepFrames(30);
    auto* holder = Driver->FindUi("Cursor Holder");
    ASSERT_NE(holder, nullptr);
    Engine::Vector3 at = holder->GetTransform().Position();
    EXPECT_NEAR(at.x, 300.0f, 1.0f);
    EXPECT_NEAR(at.y, 400.0f, 1.0f);
}
} // namespace
