#pragma once

#include "Core/GameGrid/GearSpawner/GearSpawner.h"
#include "Hollin/Vibrations/IVibrationsService.h"
#include "Meta/BaseStats.h"
#include "Progress/ILocalWallet.h"

#include <memory>

#include "Core/GameLoop/ILevelStartListener.h"
#include "Core/GameLoop/IStageStartListener.h"
#include "Hollin/Utils/UI/ClickableButton.h"
#include "Progress/IGameCurrency.h"
#include "engine/Async/Task.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Math/Color.h"

namespace Engine
{
class Text;
}

namespace Core::GameGrid
{

// Replaces the offered gears with a fresh draw for in-level "money"; each use in one Prepare costs the next step
// of the price ladder.
class RerollButton : public Engine::DI::Injectable<RerollButton, Hollin::Utils::ClickableButton>,
                     public GameLoop::ILevelStartListener,
                     public GameLoop::IStageStartListener
{
public:
    void Construct(std::shared_ptr<GearSpawner> gearSpawner, std::shared_ptr<Meta::BaseStats> baseStats,
                   std::shared_ptr<Progress::ILocalWallet> wallet,
                   std::shared_ptr<Hollin::Vibrations::IVibrationsService> vibrationsService);
    void Setup(Engine::Text* labelPrice, Engine::Color colorDefault, Engine::Color colorNotEnough);

    [[nodiscard]] int Order() const override { return 0; }
    void OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig) override;
    void OnStageStart(GameLoop::GameplayStage stage, const std::shared_ptr<Meta::ILevelWaveSettings>& wave) override;

    // The ladder's price for the next use; the last price repeats once the ladder is used up. An empty ladder has
    // no price (see CanReroll).
    [[nodiscard]] int GetCurrentPrice() const;
    // The wallet holds the current price; never with an empty ladder, which the balance import reports.
    [[nodiscard]] bool CanReroll() const;
    [[nodiscard]] int UseCounter() const { return _useCounter; }
    void UpdateUi();

protected:
    void OnClicked() override;

private:
    [[nodiscard]] bool HasPrices() const;
    void OnMoneyChanged(int delta);
    static Engine::Task<> Reroll(Engine::Ref<RerollButton> self, int price);

    Engine::Ref<Engine::Text> _labelPrice;
    Engine::Color _colorDefault;
    Engine::Color _colorNotEnough;
    std::shared_ptr<GearSpawner> _gearSpawner;
    std::shared_ptr<Meta::BaseStats> _baseStats;
    std::shared_ptr<Progress::ILocalWallet> _wallet;
    std::shared_ptr<Hollin::Vibrations::IVibrationsService> _vibrationsService;
    int _useCounter = 0;
    Progress::GameCurrencyPtr _money;
};
} // namespace Core::GameGrid
