/*
 * Brings together a cell's widgets, services and unit, which arrive through Setup, Construct and
 * Show. Show needs the services in place, and it skips a widget that is not set, so Setup has to
 * come first for the name and figure to appear. After that, unit and currency changes refresh the
 * view without a call from its owner.
 */
#pragma once

#include <memory>
#include <optional>

#include "Hollin/Economy/EconomyService.h"
#include "Hollin/Ui/PopupManager/PopUpManager.h"
#include "Hollin/Ui/PopupManager/PopupTemplate.h"
#include "Meta/UnitsMeta.h"
#include "Progress/IWallet.h"
#include "Ui/Menu/UnitsScreen/UnitPopupPayload.h"
#include "Ui/Menu/UnitsScreen/UnitSkinView.h"
#include "Ui/Menu/UnitsScreen/UnitUpgradePopup.h"
#include "Ui/Menu/UnitsScreen/UnitView.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Events/Event.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"

namespace Ui::Menu
{
// The unlocked look of a units cell: figure, name, level, the ready-to-upgrade dot and the last-level star; a tap
// opens the upgrade popup.
class UnitOpenedView : public Engine::DI::Injectable<UnitOpenedView, UnitView>
{
public:
    // Raised at the end of UpdateUi even when readiness stayed the same, so a listener has to ask
    // IsReadyToUpgrade.
    Engine::Event<> IndicatorUpdated;

    // A pointer may stay null: the view then leaves out what that part would show or do.
    struct Parts
    {
        Engine::Text* LabelLevel = nullptr;
        Engine::Text* LabelName = nullptr;
        Engine::Button* ClickHandler = nullptr;
        Hollin::Ui::PopupTemplate<UnitUpgradePopup> UpgradePopup;
        Engine::GameObject* ReadyToUpgradeIndicator = nullptr;
        Engine::GameObject* Star = nullptr;
        UnitSkinView* SkinView = nullptr;
    };
    void Setup(const Parts& parts);

    void Construct(std::shared_ptr<Meta::UnitsMeta> unitsMeta, std::shared_ptr<Hollin::Ui::PopUpManager> popupManager,
                   std::shared_ptr<Hollin::Economy::EconomyService> economy, std::shared_ptr<Progress::IWallet> wallet);

    void Show(std::shared_ptr<Progress::ISavedUnit> unitData) override;
    void UpdateUi();
    // Below the last level and the current level's price can be paid now.
    [[nodiscard]] bool IsReadyToUpgrade() const;
    void OnClickOpenPopup();

protected:
    void OnDestroy() override;

private:
    // The size of the change is ignored, as UpdateUi asks the economy again whether the price can
    // be paid.
    void OnCurrencyChanged(int delta);
    void Unsubscribe();

    Engine::Ref<Engine::Text> _labelLevel;
    Engine::Ref<Engine::Text> _labelName;
    Engine::Ref<Engine::Button> _clickHandler;
    Hollin::Ui::PopupTemplate<UnitUpgradePopup> _upgradePopup;
    Engine::Ref<Engine::GameObject> _readyToUpgradeIndicator;
    Engine::Ref<Engine::GameObject> _star;
    Engine::Ref<UnitSkinView> _skinView;
    std::shared_ptr<Meta::UnitsMeta> _unitsMeta;
    std::shared_ptr<Hollin::Ui::PopUpManager> _popupManager;
    std::shared_ptr<Hollin::Economy::EconomyService> _economy;
    // Empty until the first Show; while empty, the unit counts as not ready and a tap opens
    // nothing.
    std::optional<UnitPopupPayload> _popupPayload;
    // Kept from Construct so the handler can be taken off the same currency on destroy.
    Progress::GameCurrencyPtr _currency;
};
} // namespace Ui::Menu
