/*
 * Offers the next level of one unit in a popup that receives the unit as a payload. Setup hands
 * over the scene parts and Construct the services; Show then binds a unit, and from there UpdateUi
 * redraws when the unit reports a change, while a click on the button runs the purchase as an
 * asynchronous task. The bound payload is the shared state: redrawing, buying and unsubscribing
 * all read it, and all do nothing while it is empty.
 */
#pragma once

#include <memory>
#include <optional>

#include "Hollin/Economy/EconomyService.h"
#include "Hollin/Ui/PopupManager/PayloadedPopup.h"
#include "Hollin/Utils/UI/StateButton.h"
#include "Hollin/Vibrations/IVibrationsService.h"
#include "Ui/Menu/UnitsScreen/UnitPopupPayload.h"
#include "Ui/Menu/UnitsScreen/UnitSkinView.h"
#include "Ui/Menu/UnitsScreen/UnitStatView.h"
#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Async/Task.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

namespace Ui::Menu
{
// A unit's stats now and after the next level, its card progress and the price; the button buys the level.
class UnitUpgradePopup : public Engine::DI::Injectable<UnitUpgradePopup, Hollin::Ui::PayloadedPopup<UnitPopupPayload>>
{
public:
    // Parts left null are skipped when the popup is filled, so a layout may omit some. Pass them
    // before Awake, which subscribes to ButtonUpgrade.
    struct Parts
    {
        Hollin::Utils::StateButton* ButtonUpgrade = nullptr;
        Engine::Text* LabelLevel = nullptr;
        UnitSkinView* SkinView = nullptr;
        Engine::Text* LabelCardsCount = nullptr;
        Engine::Image* CardsProgress = nullptr;
        Engine::Text* LabelName = nullptr;
        Engine::Text* LabelDescription = nullptr;
        Engine::GameObject* RootDefault = nullptr;
        Engine::GameObject* RootMaxLvl = nullptr;
        Engine::Text* LabelPrice = nullptr;
        Engine::Animation* Animation = nullptr;
        // Played by its name on Animation after a successful purchase; if either is missing, only
        // this animation is lost.
        Engine::AnimationClipPtr ClipUpgrade;
        UnitStatView* Hp = nullptr;
        UnitStatView* Dmg = nullptr;
        UnitStatView* Cd = nullptr;
        UnitStatView* Spd = nullptr;
    };
    void Setup(const Parts& parts);

    void Construct(std::shared_ptr<Hollin::Economy::EconomyService> economy,
                   std::shared_ptr<Hollin::Vibrations::IVibrationsService> vibrationsService)
    {
        _economy = std::move(economy);
        _vibrationsService = std::move(vibrationsService);
    }

    void Show(UnitPopupPayload payload) override;
    // Refills every view from the payload's unit (also after a cheat reset it).
    void UpdateUi();

    // The engine button inside the state button, or null when no state button is set.
    [[nodiscard]] Engine::Button* ButtonUpgrade() const;
    [[nodiscard]] const std::optional<UnitPopupPayload>& Payload() const { return _payload; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void OnClickUpgrade();
    // Does nothing without a payload or at the top level, so a late click there spends nothing.
    Engine::Task<> UpgradeAsync();

    Engine::Ref<Hollin::Utils::StateButton> _buttonUpgrade;
    Engine::Ref<Engine::Text> _labelLevel;
    Engine::Ref<UnitSkinView> _skinView;
    Engine::Ref<Engine::Text> _labelCardsCount;
    Engine::Ref<Engine::Image> _cardsProgress;
    Engine::Ref<Engine::Text> _labelName;
    Engine::Ref<Engine::Text> _labelDescription;
    Engine::Ref<Engine::GameObject> _rootDefault;
    Engine::Ref<Engine::GameObject> _rootMaxLvl;
    Engine::Ref<Engine::Text> _labelPrice;
    Engine::Ref<Engine::Animation> _animation;
    Engine::AnimationClipPtr _clipUpgrade;
    Engine::Ref<UnitStatView> _hp;
    Engine::Ref<UnitStatView> _dmg;
    Engine::Ref<UnitStatView> _cd;
    Engine::Ref<UnitStatView> _spd;
    std::shared_ptr<Hollin::Economy::EconomyService> _economy;
    std::shared_ptr<Hollin::Vibrations::IVibrationsService> _vibrationsService;
    // Empty until the first Show and kept after OnDisable.
    std::optional<UnitPopupPayload> _payload;
};
} // namespace Ui::Menu
