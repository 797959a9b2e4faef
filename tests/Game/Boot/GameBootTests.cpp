// A boot that cannot finish stops the game instead of leaving it on its loading screen with services missing.
#include "Boot/GameBoot.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Boot/GameStart.h"
#include "Glyphic/AddressablesGlyLoader/GlyphicInitializer.h"
#include "Support/RuntimeFixture.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/DI/Container.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/SaveWriter.h"
#include "scenes/BootContent.h"

namespace
{
class GameBootTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        Engine::DI::Container::ResetProject();
        Boot::GameBoot::ResetInitialized();
        Glyphic::AddressablesGlyLoader::GlyphicInitializer::Reset();
        Engine::AssetCatalog::Global().SetDataDirectory(COGFORT_DATA_DIR);
    }
    void TearDown() override
    {
        Engine::SaveWriter::Shared().Flush();
        Engine::DI::Container::ResetProject();
        RuntimeFixture::TearDown();
    }
};

TEST_F(GameBootTests, ABootThatFailsIsLoggedAndQuitsWithoutEnteringTheMenu)
{
    // The save folder cannot be made where a file stands, so the progress install fails.
    Testing::TempFolder::WriteText(Data->Path() / "JsonSaves", "not a folder");
    Content::RegisterBootContent();
    Boot::GameStart::Start(false);
    ASSERT_TRUE(StepUntil([&] { return Runtime->IsQuitting(); }, 400));
    EXPECT_TRUE(Log->ContainsSubstring(Engine::LogLevel::Error, "The boot failed: the game cannot start."));
    auto* active = Engine::SceneManager::Current().ActiveScene();
    EXPECT_TRUE(active == nullptr || active->Name() != "MainMenu");
    EXPECT_EQ(Engine::SceneManager::Current().FindScene("MainMenu"), nullptr);
}
} // namespace
