#pragma once

#include <memory>
#include <optional>

#include "Hollin/Economy/EconomyService.h"
#include "Hollin/Ui/PopupManager/PopUpManager.h"
#include "Hollin/Ui/PopupManager/PopupTemplate.h"
#include "Hollin/Utils/UI/StateButton.h"
#include "Meta/BaseStats.h"
#include "Progress/ITalentsProgress.h"
#include "Progress/IWallet.h"
#include "Progress/TalentInfo.h"
#include "Ui/Menu/TalentsScreen/TalentUpgradePopup.h"
#include "engine/Async/Task.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Events/Event.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"

namespace Ui::Menu
{
// The one upgrade button of the talents panel: pays the "hard" price of the ladder and raises a talent drawn by
// weight among those that can still grow, then shows it in a popup.
class TalentUpgradeButton : public Engine::DI::Injectable<TalentUpgradeButton>
{
public:
    Engine::Event<> IndicatorUpdated;

    struct Parts
    {
        Hollin::Utils::StateButton* Button = nullptr;
        Engine::Text* LabelPrice = nullptr;
        Engine::GameObject* Root = nullptr;
        Hollin::Ui::PopupTemplate<TalentUpgradePopup> UpgradePopup;
        Engine::GameObject* Indicator = nullptr;
    };
    void Setup(const Parts& parts);

    void Construct(std::shared_ptr<Meta::BaseStats> baseStats, std::shared_ptr<Hollin::Economy::EconomyService> economy,
                   std::shared_ptr<Progress::ITalentsProgress> talentsProgress,
                   std::shared_ptr<Hollin::Ui::PopUpManager> popupManager, std::shared_ptr<Progress::IWallet> wallet);

    [[nodiscard]] Engine::Button* Button() const;
    // The price is affordable and some talent can still grow (drawn anew).
    [[nodiscard]] bool CanUpgrade() const;
    // The ladder entry at the total of all talent levels, the last one past its end.
    [[nodiscard]] int GetCurrentPrice() const;
    // Draws a talent below its last level by the weight of the level it would reach; false when none can grow.
    [[nodiscard]] bool SelectTalentToUpgrade(std::optional<Progress::TalentInfo>& talentInfo) const;
    void UpdateUI();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCurrencyChanged(int /*delta*/) { UpdateUI(); }
    void OnClicked();
    Engine::Task<> UpgradeAsync();
    [[nodiscard]] bool CanPay(int price) const;

    Engine::Ref<Hollin::Utils::StateButton> _button;
    Engine::Ref<Engine::Text> _labelPrice;
    Engine::Ref<Engine::GameObject> _root;
    Hollin::Ui::PopupTemplate<TalentUpgradePopup> _upgradePopup;
    Engine::Ref<Engine::GameObject> _indicator;
    std::shared_ptr<Meta::BaseStats> _baseStats;
    std::shared_ptr<Hollin::Economy::EconomyService> _economy;
    std::shared_ptr<Progress::ITalentsProgress> _talentsProgress;
    std::shared_ptr<Hollin::Ui::PopUpManager> _popupManager;
    Progress::GameCurrencyPtr _currency;
};
} // namespace Ui::Menu
