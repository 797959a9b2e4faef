// The boot loads the balance tables, sets up or reads back the player's progress and installs the economy.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Boot/GameBoot.h"
#include "Boot/GameStart.h"
#include "Glyphic/AddressablesGlyLoader/GlyphicInitializer.h"
#include "Hollin/AudioService/IAudioSettings.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/EconomyService.h"
#include "Hollin/Economy/ResourceAddMode.h"
#include "Hollin/Vibrations/IVibrationSettings.h"
#include "Meta/ICurrencyConfig.h"
#include "Meta/ILevelsMeta.h"
#include "Meta/TalentsMeta.h"
#include "Meta/UnitsMeta.h"
#include "Progress/ILevelsProgress.h"
#include "Progress/IResetable.h"
#include "Progress/ITalentsProgress.h"
#include "Progress/IUnitsProgress.h"
#include "Progress/IWallet.h"
#include "Progress/UserSettings.h"
#include "Support/Game/SeededSaves.h"
#include "Support/RuntimeFixture.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/DI/Container.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/DataFolder.h"
#include "engine/Storage/SaveWriter.h"
#include "scenes/BootContent.h"

namespace
{
namespace fs = std::filesystem;

// Runs the real boot against a data folder of its own. Boot performs one start up to the main
// menu; Restart ends that run and prepares a new runtime but does not boot, so a test that wants a
// second start calls Restart and then Boot. What survives between the two is what was written
// under root.
class BootProgressTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        root = fs::temp_directory_path() /
               ("cogfort-boot-progress-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder name can repeat between runs, so files left by an interrupted run are cleared
        // before they can be read as this player's progress.
        fs::remove_all(root);
        // Must come before the tutorial save below, which would otherwise not go to this test's
        // folder.
        Engine::DataFolder::SetRoot(root);
        Engine::AssetCatalog::Global().SetDataDirectory(COGFORT_DATA_DIR);
        // A player past the first-launch tutorial, whose start ends in the menu.
        Testing::SaveCompletedTutorials({"FirstEnter"});
    }

    void TearDown() override
    {
        // Pending saves are written while root is still the data folder; a later write could land
        // elsewhere or bring the deleted folder back. The folder itself is removed last.
        Engine::SaveWriter::Shared().Flush();
        Engine::DI::Container::ResetProject();
        RuntimeFixture::TearDown();
        Engine::DataFolder::SetRoot({});
        fs::remove_all(root);
    }

    // One full start, from the first scene to the main menu.
    void Boot()
    {
        // The container, the initialized state and the Glyphic initializer outlive a runtime, so
        // they are reset here to let a second Boot in the same process start like the first.
        Engine::DI::Container::ResetProject();
        Boot::GameBoot::ResetInitialized();
        Glyphic::AddressablesGlyLoader::GlyphicInitializer::Reset();
        Content::RegisterBootContent();
        Boot::GameStart::Start(false);
        ASSERT_TRUE(StepUntil(
            []
            {
                // There may be no active scene while the start is still under way, hence the null
                // check before the name is read.
                auto* active = Engine::SceneManager::Current().ActiveScene();
                return active != nullptr && active->Name() == "MainMenu";
            },
            400));
    }

    // Ends this run (pending saves written) and starts a new runtime on the same data folder.
    void Restart()
    {
        // Flushed first, so that the next start finds on disk all that this run saved.
        Engine::SaveWriter::Shared().Flush();
        Engine::DI::Container::ResetProject();
        // The old runtime is destroyed before the new one is built. Assigning directly would
        // construct the new one while the old one still exists.
        Runtime.reset();
        Runtime = std::make_unique<Engine::Runtime>();
        // Scene has to be pointed at the new runtime, as a scene of the old one is gone with it.
        Scene = &Runtime->CreateScene("Test");
        Runtime->SetActiveScene(Scene);
    }

    // Looked up at each call, so tests need not hold a reference across ResetProject.
    [[nodiscard]] static Engine::DI::Container& Project() { return Engine::DI::Container::Project(); }

    // A file that cannot be opened yields an empty string, so callers check that it exists first.
    [[nodiscard]] static std::string ReadFile(const fs::path& path)
    {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path root;
};

TEST_F(BootProgressTests, AFirstStartBindsTheTablesAndANewPlayersProgress)
{
    Boot();
    auto levelsMeta = Project().Resolve<Meta::ILevelsMeta>();
    EXPECT_EQ(levelsMeta->Levels().size(), 8u);

    auto wallet = Project().Resolve<Progress::IWallet>();
    const auto& currencies = Project().Resolve<Meta::ICurrencyConfig>()->Configs();
    // An empty list would let the loop below pass without checking anything; the same goes for the
    // units.
    ASSERT_FALSE(currencies.empty());
    for (const auto& currency : currencies)
    {
        EXPECT_EQ(wallet->GetCurrency(currency.Id())->Amount(), currency.DefaultAmount()) << currency.Id();
    }

    auto units = Project().Resolve<Progress::IUnitsProgress>();
    const auto& playerUnits = Project().Resolve<Meta::UnitsMeta>()->PlayerUnits();
    ASSERT_FALSE(playerUnits.empty());
    for (const auto& unit : playerUnits)
    {
        const std::string& id = unit.Id;
        // ASSERT rather than EXPECT, because the next line dereferences the unit.
        ASSERT_NE(units->GetUnit(id), nullptr) << id;
        EXPECT_EQ(units->GetUnit(id)->Level(), 1) << id;
    }

    auto talents = Project().Resolve<Progress::ITalentsProgress>()->GetAll();
    // Equal counts catch a talent without progress, which the loop over the existing progress
    // would miss. Talents start at level 0, units at level 1.
    EXPECT_EQ(talents.size(), Project().Resolve<Meta::TalentsMeta>()->Talents().size());
    for (const auto& talent : talents)
    {
        EXPECT_EQ(talent.Data->Level(), 0) << talent.Data->Id();
    }

    auto levels = Project().Resolve<Progress::ILevelsProgress>();
    EXPECT_EQ(levels->GetLastReachedLevelNumber(), 1);
    // Both interfaces must resolve to one object. The cast gives null if the resettable one is not
    // a level progress, and the comparison then fails.
    EXPECT_EQ(std::dynamic_pointer_cast<Progress::ILevelsProgress>(Project().Resolve<Progress::IResetable>()), levels)
        << "the level progress is also the resettable one";
    EXPECT_NE(Project().TryResolve<Hollin::Economy::EconomyService>(), nullptr);
    EXPECT_NE(Project().TryResolve<Hollin::AudioService::IAudioSettings>(), nullptr);
    EXPECT_FALSE(Log->Contains(Engine::LogLevel::Error, ""));
}

TEST_F(BootProgressTests, LevelAttemptsAndCollectedCurrencyAreSavedAndReadBackByTheNextStart)
{
    Boot();
    {
        // The block drops these shared pointers before Restart, so the test does not keep objects
        // of the first run alive.
        auto levelsMeta = Project().Resolve<Meta::ILevelsMeta>();
        auto levels = Project().Resolve<Progress::ILevelsProgress>();
        levels->RegisterLevelAttempt(*levelsMeta->Levels().at(0));
        levels->RegisterLevelAttempt(*levelsMeta->Levels().at(0));
        levels->CompleteLevel(*levelsMeta->Levels().at(0));
    }
    // Copied into a string of its own, since it is used again after the container it came from has
    // been reset.
    const std::string currencyId = Project().Resolve<Meta::ICurrencyConfig>()->Configs().at(0).Id();
    int collectedAmount = 0;
    {
        auto economy = Project().Resolve<Hollin::Economy::EconomyService>();
        auto collect = economy->Collect({std::make_shared<Hollin::Economy::EconomyCurrency>(currencyId, 5)}, "win",
                                        nullptr, false, Hollin::Economy::ResourceAddMode::Default);
        // The collect must be finished without stepping a frame; only then is its result read.
        ASSERT_TRUE(collect.IsCompleted());
        ASSERT_TRUE(collect.Result()->Success());
        // The amount is taken from the wallet, not written as a number, so the check after the
        // restart holds whatever default the tables give.
        collectedAmount = Project().Resolve<Progress::IWallet>()->GetCurrency(currencyId)->Amount();
    }
    // The file checks below need the pending saves on disk.
    Engine::SaveWriter::Shared().Flush();
    EXPECT_TRUE(fs::exists(root / "JsonSaves" / "status" / "Wallet.json"));
    const fs::path statsFile = root / "JsonSaves" / "status" / "LevelStats.json";
    const fs::path completedFile = root / "JsonSaves" / "progress" / "CompletedLevels.json";
    ASSERT_TRUE(fs::exists(statsFile));
    ASSERT_TRUE(fs::exists(completedFile));
    EXPECT_NE(ReadFile(statsFile).find("\"Data\""), std::string::npos) << "saved with the wrapper";

    Restart();
    Boot();
    auto levelsMeta = Project().Resolve<Meta::ILevelsMeta>();
    auto levels = Project().Resolve<Progress::ILevelsProgress>();
    // Two registered attempts must read back as 2, so completing the level may not count as a
    // third.
    EXPECT_EQ(levels->GetLevelStats(*levelsMeta->Levels().at(0)).Attempts(), 2);
    EXPECT_TRUE(levels->IsCompleted(*levelsMeta->Levels().at(0)));
    EXPECT_EQ(Project().Resolve<Progress::IWallet>()->GetCurrency(currencyId)->Amount(), collectedAmount);
    EXPECT_FALSE(Log->Contains(Engine::LogLevel::Error, ""));
}

TEST_F(BootProgressTests, TheSavedUserSettingsAreTheAudioAndVibrationSettings)
{
    const fs::path settingsFile = root / "JsonSaves" / "status" / "User Settings.json";
    // An output stream does not create missing directories.
    fs::create_directories(settingsFile.parent_path());
    // The temporary stream is destroyed at the end of this statement, which closes the file, so
    // its text is complete before Boot reads it.
    std::ofstream(settingsFile)
        << R"({"Data": {"vibrations_enabled": false, "music_muted": true, "sound_muted": true}})";

    Boot();
    auto audio = Project().Resolve<Hollin::AudioService::IAudioSettings>();
    auto vibrations = Project().Resolve<Hollin::Vibrations::IVibrationSettings>();
    EXPECT_NE(dynamic_cast<Progress::UserSettings*>(audio.get()), nullptr) << "not the empty settings";
    // Pointers to two different interfaces cannot be compared directly, so both are cast to the
    // concrete class to show that one object serves both.
    EXPECT_EQ(dynamic_cast<Progress::UserSettings*>(vibrations.get()),
              dynamic_cast<Progress::UserSettings*>(audio.get()));
    EXPECT_TRUE(audio->SoundMuted());
    EXPECT_TRUE(audio->MusicMuted());
    EXPECT_FALSE(vibrations->VibrationEnabled());
    EXPECT_FALSE(Log->Contains(Engine::LogLevel::Error, ""));
}
} // namespace
