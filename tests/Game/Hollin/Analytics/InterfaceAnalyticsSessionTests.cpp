// The real game booted headless and played through the pointer: what its interface reports to the publisher
// channel's local record (analytics/quarlo.jsonl), and a start-up whose keys file is broken.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Core/ActionStage/FightView.h"
#include "Core/ActionStage/Health/Damage.h"
#include "Core/ActionStage/Towers/Tower.h"
#include "Core/GameLoop/GameplayStage.h"
#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Support/Game/BootedGameFixture.h"
#include "Support/UiDriver.h"
#include "engine/Core/Runtime.h"
#include "engine/Storage/DataFolder.h"

namespace
{
using Json = nlohmann::ordered_json;

class InterfaceAnalyticsSessionTests : public Testing::BootedGameFixture
{
protected:
    // The publisher channel's lines with that event name.
    [[nodiscard]] static std::vector<Json> Sent(const std::string& eventName)
    {
        std::vector<Json> lines;
        std::ifstream in(Engine::DataFolder::Root() / "analytics" / "quarlo.jsonl");
        std::string text;
        while (std::getline(in, text))
        {
            auto line = Json::parse(text);
            if (line.at("event") == eventName)
            {
                lines.push_back(std::move(line));
            }
        }
        return lines;
    }
    // The ui names of the "ui_interaction" lines of one action, in order.
    [[nodiscard]] static std::vector<std::string> UiNames(const std::string& action)
    {
        std::vector<std::string> names;
        for (const auto& line : Sent("ui_interaction"))
        {
            if (line.at("parameters").at("uiAction") == action)
            {
                names.push_back(line.at("parameters").at("uiName"));
            }
        }
        return names;
    }
    bool ClickAndSettle(const std::string& name)
    {
        const bool clicked = Driver->Click(name);
        StepFrames(20);
        return clicked;
    }
    bool InMenu()
    {
        return StepUntil(
            []
            {
                auto* active = Engine::SceneManager::Current().ActiveScene();
                return active != nullptr && active->Name() == "MainMenu" &&
                       Engine::SceneManager::Current().FindScene("LoadingScreen Default") == nullptr;
            },
            900);
    }

    void SetUp() override
    {
        BootedGameFixture::SetUp();
        Driver = std::make_unique<Testing::UiDriver>(*Runtime);
    }

    std::unique_ptr<Testing::UiDriver> Driver;
};

TEST_F(InterfaceAnalyticsSessionTests, MenuAndLevelButtonsPopupsAndTheLeaveDialogAreReported)
{
    // The menu: the no-coins offer beside the soft counter, then the settings popup.
    ASSERT_TRUE(ClickAndSettle("NoCoinsPopupButton"));
    ASSERT_NE(Driver->FindUi("NoCoinsPopup"), nullptr);
    ASSERT_TRUE(ClickAndSettle("CloseButton"));
    ASSERT_TRUE(ClickAndSettle("SettingsButton"));
    ASSERT_NE(Driver->FindUi("SettingsPopup"), nullptr);
    ASSERT_TRUE(ClickAndSettle("Close"));

    // A level: leave, go back, leave again and accept.
    ASSERT_TRUE(Driver->Click("ButtonPlay"));
    ASSERT_TRUE(StepUntil(
        []
        {
            auto publisher = Publisher();
            return publisher && publisher->StageNumber() >= 1 &&
                   Engine::SceneManager::Current().FindScene("LoadingScreen Default") == nullptr;
        },
        900));
    ASSERT_TRUE(ClickAndSettle("AbandonGameButton"));
    ASSERT_TRUE(ClickAndSettle("RejectButton"));
    ASSERT_TRUE(ClickAndSettle("AbandonGameButton"));
    ASSERT_TRUE(ClickAndSettle("AcceptButton"));
    ASSERT_TRUE(InMenu());

    EXPECT_EQ(UiNames("click"),
              (std::vector<std::string>{"no_coins", "settings", "exit_to_menu_clicked", "exit_to_menu_rejected",
                                        "exit_to_menu_clicked", "exit_to_menu_accepted"}));
    for (const auto& line : Sent("ui_interaction"))
    {
        if (line.at("parameters").at("uiName") == "no_coins")
        {
            EXPECT_EQ(line.at("parameters").dump(),
                      R"({"uiAction":"click","uiName":"no_coins","uiLocation":"Menu","uiType":"button"})");
        }
    }

    // The settings and confirm popups are never reported; the no-coins offer is, with how it was opened.
    const auto shown = UiNames("popup_show");
    EXPECT_EQ(shown, std::vector<std::string>{"NoCoinsPopup"});
    for (const auto& line : Sent("ui_interaction"))
    {
        if (line.at("parameters").at("uiAction") == "popup_show")
        {
            EXPECT_EQ(line.at("parameters").at("uiType"), "popup");
            EXPECT_EQ(line.at("parameters").at("uiLocation"), "Default");
            EXPECT_EQ(line.at("additional_data").at("interact_data").dump(), R"({"IsAutoOpen":false})");
        }
    }
    // No popup of the game is a product popup, so nothing is reported as a product view.
    EXPECT_TRUE(Sent("product_viewed").empty());
    // While the level ran, its events carried the level's mission data.
    for (const auto& line : Sent("ui_interaction"))
    {
        const std::string name = line.at("parameters").at("uiName");
        EXPECT_EQ(name.starts_with("exit_to_menu_"), line.at("additional_data").contains("mission_data")) << name;
    }
    EXPECT_EQ(Log->Count(Engine::LogLevel::Error), 0u);
}

class BrokenKeysStartupTests : public Testing::BootedGameFixture
{
protected:
    void PrepareDataFolder(const std::filesystem::path& dataFolder) override
    {
        const auto folder = dataFolder / "analytics";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "keys.json") << R"({"appmetrica_api_key": 12345, "appsflyer_dev_key": ["x"]})";
    }
};

TEST_F(BrokenKeysStartupTests, AKeysFileWithNonTextValuesStillLetsALevelBeWon)
{
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Warning,
                              R"(Analytics key "appmetrica_api_key" is not a text; using its placeholder)"));
    ASSERT_TRUE(StartLevel());
    Testing::UiDriver ui(*Runtime);
    // Every wave: start the fight through the play button and bring the enemy tower down.
    const bool won = StepUntil(
        [&]
        {
            if (ui.FindUi("WinScreen") != nullptr)
            {
                return true;
            }
            auto publisher = Publisher();
            if (publisher && publisher->CurrentStage() == Core::GameLoop::GameplayStage::Prepare)
            {
                ui.Click("PlayButton");
            }
            else if (auto* fight = Fight(); fight != nullptr && fight->IsRunning())
            {
                for (auto* tower : Engine::Runtime::Instance().FindObjectsOfType<Core::ActionStage::Tower>())
                {
                    if (tower != fight->AllyTower() && tower->GetHealth()->Amount() > 0.0f)
                    {
                        tower->TakeDamage(nullptr, Core::ActionStage::Damage(1000.0f));
                    }
                }
            }
            return false;
        },
        3000);
    EXPECT_TRUE(won) << "the win screen follows the last wave";
    EXPECT_FALSE(Log->ContainsSubstring(Engine::LogLevel::Exception, "analytics"));
    EXPECT_FALSE(Log->ContainsSubstring(Engine::LogLevel::Error, "Analytics sender"));
}
} // namespace
