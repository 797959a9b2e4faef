/*
 * Boots the real game without a window inside a benchmark process and brings it to a repeatable
 * state. The constructor points storage at its own folder, clears process-wide state and steps the
 * game until the main menu is up; the destructor takes this down again so that another game can
 * boot in the same process. From the menu, a level can be started and made busy by filling the
 * board, pressing Play and then filling the field, in that order. Progress is made by stepping the
 * runtime, and a state that is not reached throws through Require.
 */
#include "Support/BootedGame.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "Boot/GameBoot.h"
#include "Boot/GameStart.h"
#include "Core/ActionStage/Characters/Character.h"
#include "Core/ActionStage/FightView.h"
#include "Core/ActionStage/IFightSpawner.h"
#include "Core/ActionStage/Towers/Tower.h"
#include "Core/Bullet/Bullet.h"
#include "Core/Configs/CharacterSkinsConfig.h"
#include "Core/GameGrid/GearSpawner/GearSpawner.h"
#include "Core/GameGrid/GearSpawner/GearsSortingRoot.h"
#include "Core/GameGrid/Grid/IGameGrid.h"
#include "Core/GameGrid/GridItems/GearItem/GearItem.h"
#include "Core/GameGrid/Placement/IGridPlacement.h"
#include "Core/GameGrid/PointsManager/IGridPointsManager.h"
#include "Core/GameLoop/GameplayStatePublisher.h"
#include "Core/LevelStarter/GameplayLevelStarter.h"
#include "Glyphic/AddressablesGlyLoader/GlyphicInitializer.h"
#include "Meta/GearsMeta.h"
#include "Meta/UnitsMeta.h"
#include "Support/Game/SeededSaves.h"
#include "Support/UiDriver.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Scene.h"
#include "engine/Log/Log.h"
#include "engine/Prefs/PlayerPrefs.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Sdl/SdlRenderer.h"
#include "engine/Sdl/SdlTextMeasurer.h"
#include "engine/Storage/DataFolder.h"
#include "engine/Storage/SaveWriter.h"
#include "engine/Ui/TextMetrics.h"
#include "scenes/BootContent.h"

namespace Bench
{
// Throws instead of asserting, so a setup that failed also stops a benchmark built without
// assertions.
void Require(bool condition, const char* what)
{
    if (!condition)
    {
        throw std::runtime_error(what);
    }
}

BootedGame::BootedGame(Text text) : _text(text)
{
    Engine::Log::SetConsoleEnabled(false);
    // The root moves before the preferences are reset, the tutorial save is written and the game
    // starts, so these steps find the benchmark's folder in place.
    Engine::DataFolder::SetRoot(_data.Path());
    Engine::PlayerPrefs::ResetShared();
    if (_text == Text::WindowFont)
    {
        // The measurer is process-wide, so it is set before the game lays out its first text, and
        // the destructor removes it under the same condition.
        Engine::TextMetrics::SetMeasurer(Engine::SdlTextMeasurer::Open(Engine::SdlRenderer::kFontPath));
    }
    _runtime = std::make_unique<Engine::Runtime>();
    _runtime->SetActiveScene(&_runtime->CreateScene("Bench"));
    // Written before the start, so the boot finds this tutorial completed.
    Testing::SaveCompletedTutorials({"FirstEnter"});
    // The project container and the two initialisation states outlive a game. Without these resets
    // a second BootedGame would meet what the first one left behind.
    Engine::DI::Container::ResetProject();
    Boot::GameBoot::ResetInitialized();
    Glyphic::AddressablesGlyLoader::GlyphicInitializer::Reset();
    Engine::AssetCatalog::Global().SetDataDirectory(COGFORT_DATA_DIR);
    Content::RegisterBootContent();
    Boot::GameStart::Start(false);
    Require(_runtime->StepUntil(
                []
                {
                    auto& scenes = Engine::SceneManager::Current();
                    auto* active = scenes.ActiveScene();
                    // Both parts are needed: the menu scene can be active while the loading
                    // screen's scene is still there. The wait gives up after 600 frames.
                    return active != nullptr && active->Name() == "MainMenu" &&
                           scenes.FindScene("LoadingScreen Default") == nullptr;
                },
                600, kFrame),
            "the menu did not come up");
}

BootedGame::~BootedGame()
{
    // Queued saves are finished first, while the data root still points at this object's folder;
    // the root is changed only further down, and members are destroyed after this body.
    Engine::SaveWriter::Shared().Flush();
    Engine::DI::Container::ResetProject();
    _runtime.reset();
    if (_text == Text::WindowFont)
    {
        Engine::TextMetrics::SetMeasurer(nullptr);
    }
    Engine::PlayerPrefs::ResetShared();
    Engine::DataFolder::SetRoot({});
    // The static unit list is emptied once the runtime is gone, so the next game's count starts
    // from zero.
    Core::ActionStage::Character::All().clear();
}

void BootedGame::Step() const
{
    _runtime->Step(kFrame);
}

// Looks the scene up on each call and gives null when no gameplay scene is loaded, so it can be
// polled during loading. Callers that use the result directly need a started level.
std::shared_ptr<Engine::DI::Container> BootedGame::Gameplay()
{
    auto* scene = Engine::SceneManager::Current().FindScene("Gameplay");
    return scene != nullptr ? scene->GetAttachment<Engine::DI::Container>() : nullptr;
}

std::shared_ptr<Core::GameLoop::GameplayStatePublisher> BootedGame::Publisher()
{
    auto container = Gameplay();
    return container ? container->TryResolve<Core::GameLoop::GameplayStatePublisher>() : nullptr;
}

void BootedGame::StartBusyLevel() const
{
    StartLevel();
    FillTheBoard();
    // Gives the game a frame with the new gears on the board before Play is pressed.
    Step();
    Testing::UiDriver ui(*_runtime);
    Require(ui.Click("PlayButton"), "no play button");
    auto* fight = _runtime->FindFirstObjectOfType<Core::ActionStage::FightView>();
    // Units can be added only to a running fight, so the field is filled after this check.
    Require(fight != nullptr && fight->IsRunning(), "no fight");
    FillTheField(*fight);
    // The units meet in the middle and the gears get going.
    _runtime->StepFrames(120, kFrame);
}

FieldCount CountTheField(const Engine::Runtime& runtime)
{
    return {static_cast<double>(Core::ActionStage::Character::All().size()),
            static_cast<double>(runtime.FindObjectsOfType<Core::Bullet::Bullet>().size())};
}

void BootedGame::StartLevel() const
{
    Engine::DI::Container::Project().Resolve<Core::LevelStarter::GameplayLevelStarter>()->StartSelectedLevel(false);
    // Starting the level takes several frames. The publisher is null until the gameplay container
    // can supply it, and a stage number of 1 or more marks the level as started.
    Require(_runtime->StepUntil(
                []
                {
                    auto publisher = Publisher();
                    return publisher && publisher->StageNumber() >= 1;
                },
                600, kFrame),
            "the level did not start");
}

void FillTheBoard()
{
    auto container = BootedGame::Gameplay();
    auto spawner = container->Resolve<Core::GameGrid::GearSpawner>();
    auto grid = container->Resolve<Core::GameGrid::IGameGrid>();
    auto placement = container->Resolve<Core::GameGrid::IGridPlacement>();
    auto points = container->Resolve<Core::GameGrid::IGridPointsManager>();
    const Meta::GearConfig* single = nullptr;
    for (const auto& config : Engine::DI::Container::Project().Resolve<Meta::GearsMeta>()->Configs())
    {
        // Takes the first level 1 gear that covers a single cell. Such a gear fits a free cell
        // whatever its neighbours hold, so no search for room is needed.
        if (single == nullptr && config.Level == 1 && config.LocalCoords().size() == 1)
        {
            single = &config;
        }
    }
    Require(single != nullptr, "no one-cell gear");
    for (const auto& point : grid->Points())
    {
        // Unlocked before the busy test, so cells that start locked are filled too. Cells that
        // already hold an item keep it.
        point->Unlock();
        Core::GameGrid::ItemOnGridInfo info;
        if (points->IsBusy(*point, info))
        {
            continue;
        }
        // One config is passed, so the front of the offered gears is the one just made. It is
        // taken from the offer before it is placed on the cell.
        spawner->Respawn(std::vector<Meta::GearConfig>{*single});
        auto* gear = spawner->SortingRoot().Gears().front();
        spawner->Take(*gear);
        placement->PlaceItem(*gear, {point});
    }
}

void FillTheField(Core::ActionStage::FightView& fight)
{
    using namespace Core::ActionStage;
    auto container = BootedGame::Gameplay();
    auto units = Engine::DI::Container::Project().Resolve<Meta::UnitsMeta>();
    auto skins = container->Resolve<Core::Configs::CharacterSkinsConfig>();
    auto spawner = container->Resolve<IFightSpawner>();
    Tower* ally = fight.AllyTower();
    Tower* enemyTower = nullptr;
    for (auto* tower : Engine::Runtime::Instance().FindObjectsOfType<Tower>())
    {
        // Keeps the last tower found that is not the ally's; with none, the pointer stays null and
        // the check below throws.
        enemyTower = tower != ally ? tower : enemyTower;
    }
    Require(ally != nullptr && enemyTower != nullptr, "no towers");
    for (Tower* tower : {ally, enemyTower})
    {
        // Raises the lower limit of each tower's health to its present amount, so damage can't
        // bring a tower down and end the fight during the measurement.
        tower->GetHealth()->SetMinAmount(tower->GetHealth()->Amount());
    }
    auto playerMeta = units->GetPlayerUnit("swordsman-1").MetasByLevel().front();
    playerMeta.Meta.Health = 1000000;
    // A copy, so the raised health applies to the units spawned here and not to the shared config.
    // The high value keeps the unit count steady.
    Meta::UnitMeta enemyMeta = units->EnemyUnits().front();
    enemyMeta.Health = 1000000;
    const auto& enemySkin = skins->GetEnemySkin(enemyMeta.Id);
    const Engine::Vector3 middle = (ally->GetTransform().Position() + enemyTower->GetTransform().Position()) * 0.5f;
    std::vector<Character*> enemies;
    for (int i = 0; i < 30; ++i)
    {
        Require(fight.SpawnAlly(playerMeta), "no ally");
        // Three columns of ten, just past the midpoint between the towers: enemy 23 is offset by
        // 0.7 in x and 0.3 in z. With one ally per pass this makes 60 units.
        const Engine::Vector3 place =
            middle + Engine::Vector3(0.3f + 0.2f * static_cast<float>(i / 10), 0.0f, 0.1f * static_cast<float>(i % 10));
        auto& object = spawner->Spawn(*enemySkin.Prefab, place, Engine::Quaternion::Identity());
        auto* enemy = object.GetComponent<Character>();
        enemy->Init(Team::Enemies, enemyMeta, *ally, enemySkin, 1.0f, 1.0f, 1.0f);
        enemies.push_back(enemy);
    }
    for (int i = 0; i < 100; ++i)
    {
        auto& object = Engine::GameObject::Create("Shot");
        object.GetTransform().SetPosition(ally->GetTransform().Position() +
                                          Engine::Vector3(0.0f, 5.0f, 0.05f * static_cast<float>(i)));
        auto& bullet =
            object.AddComponentWith<Core::Bullet::Bullet>([](Core::Bullet::Bullet& b) { b.SetSpeed(0.001f); });
        // 100 shots over 30 enemies give the first ten four shots each and the rest three. Zero
        // damage means a hit would not change the fight.
        bullet.SetTarget(enemies[static_cast<size_t>(i) % enemies.size()], nullptr, Damage(0.0f));
    }
}
} // namespace Bench
