/*
 * Extends the level flow fixture until the real main menu can be opened and driven by a test.
 * SetUp lets the base build the project container, then adds or swaps the bindings the menu needs
 * and creates the event system and the UI driver. OpenMenu then enters the menu through the state
 * machine, and Scroll finds the opened screen.
 */
#include "Support/Game/MainMenuFixture.h"

#include "Hollin/AssetLoading/AssetProvider.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Ui/PopupManager/Registry/PopupMangerRegistry.h"
#include "Meta/BaseStats.h"
#include "Meta/LevelConfig.h"
#include "Meta/LevelWaveSettings.h"
#include "Meta/MetaAssetKeys.h"
#include "Meta/MetaJson.h"
#include "Support/Game/BalanceTableFile.h"
#include "Support/Game/MenuEconomy.h"
#include "Ui/Menu/ScreenMain/MainScreenScroll.h"
#include "Ui/Menu/States/MainMenuRootState.h"
#include "engine/Assets/Resources.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Ui/EventSystem.h"
#include "scenes/MainMenuScene.h"
#include "scenes/PopupManagerTemplate.h"

namespace Testing
{
void MainMenuFixture::SetUp()
{
    LevelFlowFixture::SetUp();
    // Replaces the two levels the base put in. This works after the container is built because the
    // fake searches Levels anew on each lookup.
    Progress->Levels = {MenuLevel(1, "grass", 10), MenuLevel(2, "desert", 20)};
    Content::RegisterMainMenuScene(Engine::SceneRegistry::Global());
    Content::RegisterPopupManagerTemplate();
    auto& project = Engine::DI::Container::Project();
    // The HasBinding checks here and below fill gaps and leave alone what the base has already
    // bound.
    if (!project.HasBinding<Hollin::Ui::PopupMangerRegistry>())
    {
        project.Bind<Hollin::Ui::PopupMangerRegistry>().NonLazy();
    }
    BindMenuEconomy(project, ReadTable(Meta::MetaAssetKeys::CurrencyConfig, &Meta::MetaJson::ReadCurrencyConfig),
                    ReadTable(Meta::MetaAssetKeys::TalentsMeta, &Meta::MetaJson::ReadTalentsMeta));
    if (!project.HasBinding<Hollin::AssetLoading::IAssetProvider>())
    {
        project.Bind<Hollin::AssetLoading::IAssetProvider>().FromInstance(
            std::make_shared<Hollin::AssetLoading::AssetProvider>(Engine::AssetCatalog::Global()));
    }
    // The table's values with the talents' unlock level of the test, made when the menu first needs it, so
    // a test may set the level before opening the menu.
    auto table = project.Resolve<Meta::BaseStats>();
    // The table was resolved first, as it could not be fetched through this binding once it is
    // removed. The lambda holds its own shared pointer to it.
    project.Unbind<Meta::BaseStats>();
    project.Bind<Meta::BaseStats>().FromMethod(
        [this, table](Engine::DI::Container&)
        {
            // Goes through JSON to get a separate copy with one value changed, which leaves the
            // loaded table as it was.
            auto json = Meta::MetaJson::Write(*table);
            json["talents_level_unlock"] = TalentsLevelUnlock;
            return Meta::MetaJson::ReadBaseStats(json);
        });
    if (!project.HasBinding<Meta::ILevelsMeta>())
    {
        project.Bind<Meta::ILevelsMeta>().FromInstance(std::shared_ptr<Meta::ILevelsMeta>(
            ReadTable(Meta::MetaAssetKeys::LevelsMeta, &Meta::MetaJson::ReadLevelsMeta)));
    }
    Engine::GameObject::Create("EventSystem", Runtime->PersistentScene()).AddComponent<Engine::EventSystem>();
    Driver = std::make_unique<UiDriver>(*Runtime);
}

void MainMenuFixture::TearDown()
{
    // The driver was built on the runtime, so it goes before the base fixture tears down.
    Driver.reset();
    LevelFlowFixture::TearDown();
    Engine::Resources::Clear();
}

// Makes a level with a single wave of one enemy entry. Winning pays winCoins in "soft", so level 2
// above pays 20, and the reward list for losing is empty.
std::shared_ptr<Meta::LevelConfig> MainMenuFixture::MenuLevel(int number, std::string arena, int winCoins)
{
    auto wave = std::make_shared<Meta::LevelWaveSettings>();
    wave->SetNumber(1);
    wave->SetEnemies({Meta::EnemyData("bombardier-1", 1)});
    Hollin::Economy::ProductList win{std::make_shared<Hollin::Economy::EconomyCurrency>("soft", winCoins)};
    return std::make_shared<Meta::LevelConfig>(std::move(arena), Meta::LevelBaseSettings(number, 10),
                                               Meta::LevelGridSettings(), Meta::LevelGearSettings(),
                                               Meta::WaveList{wave}, Meta::WinLoseRewards(win, {}));
}

// Returns false if entering the menu state has not completed within 300 frames, so callers should
// check the result before using Scroll.
bool MainMenuFixture::OpenMenu()
{
    auto enter = Machine->Enter<Ui::Menu::MainMenuRootState>();
    return StepUntil([&] { return enter.IsCompleted(); }, 300);
}

Ui::Menu::MainScreenScroll* MainMenuFixture::Scroll() const
{
    // Searched afresh on each call instead of being stored, so a reopened menu does not leave an
    // old pointer behind.
    return Runtime->FindFirstObjectOfType<Ui::Menu::MainScreenScroll>();
}
} // namespace Testing
