/*
 * Builds a container in which menu screens and popups can run without the rest of the game. SetUp
 * reads a small unit and talent table from JSON, has EconomyTestWorld build the wallet, progress
 * and economy over them, and binds those same objects, so what a screen buys shows up in the
 * members a test reads. The popup manager is installed last, on an object in the fixture's scene.
 * Tests then fund purchases with the grant helpers, which step the fixture until the economy call
 * has finished.
 */
#include "Support/Game/MenuScreensWorld.h"

#include <nlohmann/json.hpp>

#include "Core/Configs/CharacterSkinsConfig.h"
#include "Game/Core/ActionStage/FightKit.h"
#include "Hollin/AssetLoading/AssetProvider.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/UnitCards.h"
#include "Hollin/Services/ObjectSpawner.h"
#include "Hollin/Ui/PopupManager/PopupManagerInstaller.h"
#include "Hollin/Ui/PopupManager/Registry/PopupMangerRegistry.h"
#include "Meta/CurrencyConfig.h"
#include "Meta/MetaJson.h"
#include "Support/Game/EconomyTestWorld.h"
#include "engine/Assets/Resources.h"
#include "engine/Core/Runtime.h"
#include "scenes/PopupManagerTemplate.h"

namespace Testing
{
void MenuScreensWorld::SetUp()
{
    // Comes first because Runtime and Scene, used further down, are inherited from the base
    // fixture.
    UiFixture::SetUp();
    Content::RegisterPopupManagerTemplate();
    // The id "hard" has to stay the same here, in the upgrade prices below, in GrantHard and in
    // Hard().
    Currencies = std::make_shared<Meta::CurrencyConfig>(std::vector<Meta::CurrencyMeta>{
        Meta::CurrencyMeta("soft", 0, {}, {}, 0), Meta::CurrencyMeta("hard", 0, {}, {}, 0)});
    // The raw string is closed and reopened around each Stats call, which puts the text of a whole
    // JSON object in as the value of "meta". The last level of each unit has an empty
    // upgrade_price, as there is no further level to pay for; the mage has just one level and so
    // no price at all.
    Units = Meta::MetaJson::ReadUnitsMeta(nlohmann::ordered_json::parse(R"({
        "player_units": [
            {"id": "archer", "name": "Archer", "description": "Shoots.", "is_unlocked": true, "levels": [
                {"level": 1, "meta": )" + Stats(30, 6.0f, 1.2f, 1.0f) + R"(, "shop_price": [],
                 "upgrade_price": [{"type": "UnitCards", "id": "archer", "amount": 3},
                                   {"type": "EconomyCurrency", "id": "hard", "amount": 5, "silent": false}]},
                {"level": 2, "meta": )" + Stats(38, 7.5f, 1.2f, 0.9f) + R"(, "shop_price": [],
                 "upgrade_price": [{"type": "UnitCards", "id": "archer", "amount": 6},
                                   {"type": "EconomyCurrency", "id": "hard", "amount": 10, "silent": false}]},
                {"level": 3, "meta": )" + Stats(48, 9.5f, 1.25f, 0.9f) + R"(, "shop_price": [],
                 "upgrade_price": []}]},
            {"id": "knight", "name": "Knight", "description": "", "is_unlocked": true, "levels": [
                {"level": 1, "meta": )" + Stats(50, 5.0f, 1.0f, 1.5f) + R"(, "shop_price": [],
                 "upgrade_price": [{"type": "UnitCards", "id": "knight", "amount": 2},
                                   {"type": "EconomyCurrency", "id": "hard", "amount": 4, "silent": false}]},
                {"level": 2, "meta": )" + Stats(60, 6.0f, 1.0f, 1.5f) + R"(, "shop_price": [],
                 "upgrade_price": []}]},
            {"id": "mage", "name": "Mage", "description": "", "is_unlocked": false, "levels": [
                {"level": 1, "meta": )" + Stats(20, 9.0f, 1.0f, 2.0f) + R"(, "shop_price": [],
                 "upgrade_price": []}]}
        ],
        "enemy_units": []
    })"));
    // In both talents max_level equals the number of stats_by_level entries, 3 and 1, so a change
    // to one needs the other. The values of "base-hp" cover a whole number and a negative
    // fraction: 10, 25, then -5.5.
    Talents = Meta::MetaJson::ReadTalentsMeta(nlohmann::ordered_json::parse(R"({
        "talents": [
            {"id": "base-hp", "name": "Sturdy Walls", "rarity": 1, "value_type": 0, "max_level": 3,
             "stats_by_level": [{"level": 1, "value": 10, "weight": 1}, {"level": 2, "value": 25, "weight": 1},
                                {"level": 3, "value": -5.5, "weight": 1}]},
            {"id": "start-money", "name": "Purse", "rarity": 0, "value_type": 1, "max_level": 1,
             "stats_by_level": [{"level": 1, "value": 10, "weight": 1}]}
        ]
    })"));

    // The world is a local, so its records and services are copied into members as shared
    // pointers, which keep them alive once SetUp returns.
    EconomyTestWorld world(Currencies, Units, Talents, nullptr);
    WalletRecords = world.WalletRecords;
    UnitRecords = world.UnitRecords;
    TalentRecords = world.TalentRecords;
    Wallet = world.Wallet;
    UnitsProgress = world.UnitsProgress;
    TalentsProgress = world.TalentsProgress;
    Economy = world.Economy;

    Container = std::make_shared<Engine::DI::Container>(nullptr, "Menu");
    Container->Bind<Engine::Runtime>().FromInstance(*Runtime);
    // The cast gives the pointer the interface type it is bound under; it is still the object that
    // the Wallet member holds, so Hard() sees what the screens spend.
    Container->Bind<Progress::IWallet>().FromInstance(std::static_pointer_cast<Progress::IWallet>(Wallet));
    Container->Bind<Progress::IUnitsProgress>().FromInstance(
        std::static_pointer_cast<Progress::IUnitsProgress>(UnitsProgress));
    Container->Bind<Progress::ITalentsProgress>().FromInstance(
        std::static_pointer_cast<Progress::ITalentsProgress>(TalentsProgress));
    Container->Bind<Meta::UnitsMeta>().FromInstance(Units);
    Container->Bind<Meta::TalentsMeta>().FromInstance(Talents);
    Container->Bind<Hollin::Economy::EconomyService>().FromInstance(Economy);
    // The screens' buttons and popups make their sounds through it.
    Container->Bind<Hollin::AudioService::IAudioService>().FromInstance(Audio);
    Container->Bind<Hollin::Vibrations::IVibrationsService>().FromInstance(
        std::static_pointer_cast<Hollin::Vibrations::IVibrationsService>(Vibrations));
    // The first skin list is empty and the second has no entry for "mage", so a test that needs a
    // skin has to use the archer or the knight.
    Container->Bind<Core::Configs::CharacterSkinsConfig>().FromInstance(
        std::make_shared<Core::Configs::CharacterSkinsConfig>(
            std::vector<Core::Configs::CharacterSkin>{},
            std::vector<Core::Configs::CharacterSkin>{MakeSkin("archer"), MakeSkin("knight")}));
    Container->Bind<Hollin::Ui::PopupMangerRegistry>().FromInstance(
        std::make_shared<Hollin::Ui::PopupMangerRegistry>());
    Container->Bind<Hollin::AssetLoading::IAssetProvider>().FromInstance(
        std::make_shared<Hollin::AssetLoading::AssetProvider>(Catalog));
    Container->Bind<Hollin::Services::ObjectSpawner>().As<Hollin::Services::IObjectSpawner>();
    Spawner = Container->Resolve<Hollin::Services::IObjectSpawner>();
    // The installer is a component and needs a scene object to live on. It runs before
    // PopUpManager is resolved, since nothing else in this container setup binds that type.
    auto& installer = Engine::GameObject::Create("Installer", *Scene);
    installer.AddComponent<Hollin::Ui::PopupManagerInstaller>().InstallBindings(*Container);
    // Popups is a plain pointer and keeps nothing alive, so it must not be used once the manager's
    // owner has let go of it.
    Popups = Container->Resolve<Hollin::Ui::PopUpManager>().get();
}

void MenuScreensWorld::TearDown()
{
    // Resources is reached through a static call and belongs to no fixture, so it is emptied here
    // to keep one test's content from reaching the next.
    Engine::Resources::Clear();
    UiFixture::TearDown();
}

std::string MenuScreensWorld::Stats(int health, float damage, float speed, float cooldown)
{
    return nlohmann::ordered_json{{"id", "u"},
                                  {"health", health},
                                  {"damage", damage},
                                  {"move_speed", speed},
                                  {"attack_cooldown", cooldown},
                                  {"attack_range", 1.0f},
                                  {"aoe_range", 0.0f},
                                  {"scale", 1.0f}}
        .dump();
}

void MenuScreensWorld::Await(Engine::Task<Hollin::Economy::TransactionPtr> task)
{
    // Result is read only after the task has completed. A failed ASSERT leaves just this function,
    // so the calling test records the failure and carries on with its next statement.
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    ASSERT_TRUE(task.Result()->Success());
}

// The balance has changed by the time this returns, because Await steps until the collect is done.
// GrantHard(5) together with GrantCards("archer", 3) covers the archer's first upgrade exactly.
void MenuScreensWorld::GrantHard(int amount)
{
    Await(Economy->Collect({std::make_shared<Hollin::Economy::EconomyCurrency>("hard", amount)}, "Test", nullptr, false,
                           Hollin::Economy::ResourceAddMode::Default));
}

void MenuScreensWorld::GrantCards(const std::string& unitId, int amount)
{
    Await(Economy->Collect({std::make_shared<Hollin::Economy::UnitCards>(unitId, amount)}, "Test", nullptr, false,
                           Hollin::Economy::ResourceAddMode::Default));
}
} // namespace Testing
