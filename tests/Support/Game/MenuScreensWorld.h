#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Hollin/Economy/EconomyService.h"
#include "Hollin/Services/IObjectSpawner.h"
#include "Hollin/Ui/PopupManager/PopUpManager.h"
#include "Hollin/Vibrations/IVibrationsService.h"
#include "Progress/TalentsProgress.h"
#include "Progress/UnitsProgress.h"
#include "Progress/Wallet.h"
#include "Support/Game/MemoryRepository.h"
#include "Support/Game/SilentAudioService.h"
#include "Support/UiFixture.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/DI/Container.h"

namespace Meta
{
class CurrencyConfig;
class TalentsMeta;
class UnitsMeta;
} // namespace Meta

namespace Testing
{
class RecordingVibrations final : public Hollin::Vibrations::IVibrationsService
{
public:
    [[nodiscard]] bool IsEnabled() const override { return true; }
    void Vibrate(Hollin::Vibrations::VibrationType type) override { Pulses.push_back(type); }
    void SetEnabled(bool /*enabled*/) override {}

    std::vector<Hollin::Vibrations::VibrationType> Pulses;
};

// The menu's services over memory stores: "hard" starts at 0. Units: "archer" (3 levels; leaving level 1 costs 3
// cards and 5 "hard", level 2 costs 6 cards and 10 "hard"), "knight" (2 levels, 2 cards and 4 "hard"), both
// unlocked, and "mage" locked; only "archer" and "knight" have skins. Talents: "base-hp" (3 levels) and
// "start-money" (1 level); talent upgrades cost 5, 10, 20 "hard".
class MenuScreensWorld : public UiFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    static std::string Stats(int health, float damage, float speed, float cooldown);

    // Runs an economy call to its end.
    void Await(Engine::Task<Hollin::Economy::TransactionPtr> task);
    void GrantHard(int amount);
    void GrantCards(const std::string& unitId, int amount);
    [[nodiscard]] int Hard() const { return Wallet->GetCurrency("hard")->Amount(); }

    Engine::AssetCatalog Catalog;
    std::shared_ptr<Meta::CurrencyConfig> Currencies;
    std::shared_ptr<Meta::UnitsMeta> Units;
    std::shared_ptr<Meta::TalentsMeta> Talents;
    std::shared_ptr<MemoryRepository<Progress::SavedCurrency>> WalletRecords;
    std::shared_ptr<MemoryRepository<Progress::SavedUnit>> UnitRecords;
    std::shared_ptr<MemoryRepository<Progress::SavedTalent>> TalentRecords;
    std::shared_ptr<Progress::Wallet> Wallet;
    std::shared_ptr<Progress::UnitsProgress> UnitsProgress;
    std::shared_ptr<Progress::TalentsProgress> TalentsProgress;
    std::shared_ptr<Hollin::Economy::EconomyService> Economy;
    // Popups open with a sound.
    std::shared_ptr<SilentAudioService> Audio = std::make_shared<SilentAudioService>();
    std::shared_ptr<RecordingVibrations> Vibrations = std::make_shared<RecordingVibrations>();
    std::shared_ptr<Engine::DI::Container> Container;
    std::shared_ptr<Hollin::Services::IObjectSpawner> Spawner;
    Hollin::Ui::PopUpManager* Popups = nullptr;
};
} // namespace Testing
