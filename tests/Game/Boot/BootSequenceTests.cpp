/*
 * Starts the game on a fresh temporary save folder and records the states that the boot machine
 * enters and finishes, then compares that journal with one fixed order ending in the main menu.
 * The fixture first resets the process-wide pieces, then steps frames until the "Bootstrap" scene
 * exists, because the state machine is resolved from the project container made there. The test
 * subscribes to the machine and to the loading progress of its current state, and steps on until
 * the menu root has been entered.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Boot/BootstrapState.h"
#include "Boot/GameBoot.h"
#include "Boot/GameStart.h"
#include "Glyphic/AddressablesGlyLoader/GlyphicInitializer.h"
#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Hollin/StateMachine/SubStateMachine.h"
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
using Hollin::StateMachine::IState;
using Hollin::StateMachine::SubStateMachine;

std::string Short(const std::shared_ptr<IState>& state)
{
    // The name comes from the object's runtime type without its namespace, so the journal holds
    // plain names such as "AdsInstallState". The state is dereferenced and must not be null.
    return Engine::DI::TypeNames::Unqualified(Engine::DI::RuntimeTypeName(*state));
}

class BootSequenceTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        Engine::DI::Container::ResetProject();
        Boot::GameBoot::ResetInitialized();
        Glyphic::AddressablesGlyLoader::GlyphicInitializer::Reset();
        // The boot reads and creates save folders: keep them out of the player's data folder.
        dataRoot = std::filesystem::temp_directory_path() /
                   ("cogfort-boot-sequence-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        // The seed can repeat from one run to the next, so a folder left by an interrupted run may
        // already stand here; old saves in it would change the path the boot takes.
        std::filesystem::remove_all(dataRoot);
        // The root has to move before the tutorials are saved below, or the seeded save would land
        // in another folder.
        Engine::DataFolder::SetRoot(dataRoot);
        // A player past the first-launch tutorial, whose start ends in the menu.
        Testing::SaveCompletedTutorials({"FirstEnter"});
        Engine::AssetCatalog::Global().SetDataDirectory(COGFORT_DATA_DIR);
        Content::RegisterBootContent();
        Boot::GameStart::Start(false);
        // The first frame loads "Bootstrap", whose GameBoot makes the project container: follow it from there.
        ASSERT_TRUE(StepUntil([] { return Engine::SceneManager::Current().FindScene("Bootstrap") != nullptr; }, 10));
        // The container knows the machine by its interface. The cast reaches the concrete type,
        // which the test needs for the sub-states, and gives null if another implementation is
        // bound.
        machine = std::dynamic_pointer_cast<SubStateMachine>(
            Engine::DI::Container::Project().Resolve<Hollin::StateMachine::IStateMachine>());
    }

    void TearDown() override
    {
        machine.reset();
        // Pending writes finish while the temporary root is still set; a later one could land
        // after the folder is deleted.
        Engine::SaveWriter::Shared().Flush();
        Engine::DI::Container::ResetProject();
        RuntimeFixture::TearDown();
        Engine::DataFolder::SetRoot({});
        std::filesystem::remove_all(dataRoot);
    }

    std::shared_ptr<SubStateMachine> machine;
    std::filesystem::path dataRoot;
};

TEST_F(BootSequenceTests, RunsTheInstallsInOrderAndEndsInTheMenu)
{
    // The boot state is already current: it entered inside the first frame.
    ASSERT_EQ(Short(machine->CurrentState()), "BootstrapState");
    std::vector<std::string> journal;
    std::vector<float> marks;
    std::vector<float> lateMarks;
    size_t subStatesAfterBoot = 0;
    auto* publisher = dynamic_cast<Hollin::SceneLoading::ILoadingProgressPublisher*>(machine->CurrentState().get());
    publisher->ProgressChanged().Add(
        [&](float progress)
        {
            marks.push_back(progress);
            // Subscribes a second handler from inside the first, while 0.15 is being raised. Its
            // list starts at 0.3, so a handler added during a raise is not called for that same
            // raise.
            if (progress == 0.15f)
            {
                publisher->ProgressChanged().Add([&](float late) { lateMarks.push_back(late); });
            }
        });
    machine->Entering().Add([&](const std::shared_ptr<IState>& s) { journal.push_back("> " + Short(s)); });
    machine->Entered().Add(
        [&](const std::shared_ptr<IState>& s)
        {
            journal.push_back("< " + Short(s));
            if (Short(s) == "BootstrapState")
            {
                subStatesAfterBoot = machine->SubStates().size();
            }
        });

    // Emptiness is tested first because back() on an empty vector is undefined.
    ASSERT_TRUE(StepUntil([&] { return !journal.empty() && journal.back() == "< MainMenuRootState"; }, 300));
    // ">" marks a state being entered and "<" one that has finished entering. The first entry has
    // no ">" partner because that state was already being entered when the handlers were added.
    // Nested states sit between the marks of their parent: the menu scenes load between ">
    // MainMenuRootState" and "< MainMenuRootState".
    const std::vector<std::string> expected{
        "< BootSceneLoadingState",    "> AdsInstallState",          "< AdsInstallState",
        "> AssetLoadingInstallState", "< AssetLoadingInstallState", "> MetaInstallState",
        "< MetaInstallState",         "> ConfigsInstallState",      "< ConfigsInstallState",
        "> ProgressInstallState",     "< ProgressInstallState",     "> EventSystemInstallState",
        "< EventSystemInstallState",  "> AnalyticsInstallState",    "< AnalyticsInstallState",
        "< BootstrapState",           "> FirstSceneSelectionState", "> MainMenuRootState",
        "> MenuScenesLoadingState",   "< FirstSceneSelectionState", "< MenuScenesLoadingState",
        "< MainMenuRootState"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(marks, (std::vector<float>{0.1f, 0.15f, 0.3f, 0.4f, 0.5f}));
    EXPECT_EQ(lateMarks, (std::vector<float>{0.3f, 0.4f, 0.5f})) << "a late subscriber gets no past marks";
    EXPECT_EQ(subStatesAfterBoot, 3u) << "the boot scene loading, ads and analytics installs";

    auto loadingScreen = Engine::DI::Container::Project().Resolve<Hollin::SceneLoading::LoadingScreen>();
    EXPECT_TRUE(loadingScreen->IsHidden());
    auto& scenes = Engine::SceneManager::Current();
    EXPECT_EQ(scenes.FindScene("Bootstrap"), nullptr) << "the start scene was unloaded behind the screen";
    EXPECT_EQ(scenes.FindScene("LoadingScreen Default"), nullptr);
    ASSERT_NE(scenes.ActiveScene(), nullptr);
    EXPECT_EQ(scenes.ActiveScene()->Name(), "MainMenu");
    EXPECT_FALSE(Log->Contains(Engine::LogLevel::Error, ""));
}
} // namespace
