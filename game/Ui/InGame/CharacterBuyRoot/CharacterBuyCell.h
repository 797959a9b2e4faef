/*
 * Declares the cell that sells one unit, with the parts it is laid out from and the state its
 * purchase works on. Setup hands over the widgets, Construct the services, and Show then selects
 * the unit. The chosen unit in _meta drives the price text, the subscriptions and the purchase, so
 * it changes only in Show. Paying and buying are asynchronous and static, holding the cell through
 * a Ref that may become null.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/ActionStage/FightView.h"
#include "Core/Configs/CharacterSkinsConfig.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Utils/UI/StateButton.h"
#include "Hollin/Vibrations/IVibrationsService.h"
#include "Meta/PlayerUnitMeta.h"
#include "Progress/ILocalWallet.h"
#include "Progress/ISavedUnit.h"
#include "Progress/IUnitsProgress.h"
#include "Ui/Menu/UnitsScreen/UnitSkinView.h"
#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Async/Task.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Ui/Text.h"

namespace Ui::InGame
{
// Sells one allied unit during a fight for the level's own currencies.
class CharacterBuyCell : public Engine::DI::Injectable<CharacterBuyCell>
{
public:
    // The parts of one cell as the layout holds them.
    struct Parts
    {
        // The widget pointers may be null; the cell tests each before use and leaves out what is
        // missing.
        Hollin::Utils::StateButton* ButtonBuy = nullptr;
        Engine::Text* LabelPrice = nullptr;
        Engine::Text* LabelLevel = nullptr;
        // {0} the currency id, {1} the amount.
        std::string PricePattern = "{1}<sprite name={0}>";
        Engine::GameObject* RootOpened = nullptr;
        Engine::GameObject* RootClosed = nullptr;
        Ui::Menu::UnitSkinView* SkinView = nullptr;
        Engine::Animation* Animation = nullptr;
        // May be empty, in which case a purchase plays no animation.
        Engine::AnimationClipPtr ClipBuy;
    };

    void Construct(std::shared_ptr<Progress::ILocalWallet> wallet,
                   std::shared_ptr<Core::ActionStage::FightView> fightView,
                   std::shared_ptr<Core::Configs::CharacterSkinsConfig> characterSkins,
                   std::shared_ptr<Progress::IUnitsProgress> progress,
                   std::shared_ptr<Hollin::Vibrations::IVibrationsService> vibrationsService);
    // Call before Awake, which attaches the click handler to the button given here.
    void Setup(const Parts& parts);

    // Shows one unit's row and keeps its price in step with the level's wallet.
    void Show(const ::Meta::PlayerUnitMeta& meta);

    // Empty until the first Show.
    [[nodiscard]] const std::optional<::Meta::PlayerUnitMeta>& Meta() const { return _meta; }
    // Null until the first Show, which fetches the saved unit from the progress service.
    [[nodiscard]] const std::shared_ptr<Progress::ISavedUnit>& Data() const { return _data; }
    // Null when the state button is missing or has no inner button.
    [[nodiscard]] Engine::Button* ButtonBuy() const;
    [[nodiscard]] Engine::Text* LabelPrice() const { return _labelPrice.Get(); }
    [[nodiscard]] Engine::Text* LabelLevel() const { return _labelLevel.Get(); }

protected:
    void Awake() override;

private:
    void OnBuyClicked();
    void OnCurrencyChanged(int delta);
    void RefreshPrice();
    // Adds or removes the handler for each currency in the price of the current _meta, so calls
    // must be paired around a change of unit.
    void Subscribe(bool subscribe);
    // Spends the whole price or nothing: entries taken before a refused one go back.
    [[nodiscard]] static Engine::Task<bool> Pay(Engine::Ref<CharacterBuyCell> self,
                                                std::vector<std::shared_ptr<Hollin::Economy::EconomyCurrency>> price);
    // Needs _meta to be set when it starts. A refused spawn returns the price.
    static Engine::Task<> Buy(Engine::Ref<CharacterBuyCell> self);
    // Starts the wallet additions without waiting for them, and skips null entries.
    void Refund(const std::vector<std::shared_ptr<Hollin::Economy::EconomyCurrency>>& spent);

    Engine::Ref<Hollin::Utils::StateButton> _buttonBuy;
    Engine::Ref<Engine::Text> _labelPrice;
    Engine::Ref<Engine::Text> _labelLevel;
    // Formatted once for each price entry, with the currency id and the amount as arguments.
    std::string _pricePattern;
    Engine::Ref<Engine::GameObject> _rootOpened;
    Engine::Ref<Engine::GameObject> _rootClosed;
    Engine::Ref<Ui::Menu::UnitSkinView> _skinView;
    Engine::Ref<Engine::Animation> _animation;
    Engine::AnimationClipPtr _clipBuy;
    std::shared_ptr<Progress::ILocalWallet> _wallet;
    Engine::Ref<Core::ActionStage::FightView> _fightView;
    std::shared_ptr<Core::Configs::CharacterSkinsConfig> _characterSkins;
    std::shared_ptr<Progress::IUnitsProgress> _progress;
    std::shared_ptr<Hollin::Vibrations::IVibrationsService> _vibrationsService;
    // The row on sale, which already belongs to the unit's saved level when CharacterBuyRoot
    // supplies it.
    std::optional<::Meta::PlayerUnitMeta> _meta;
    std::shared_ptr<Progress::ISavedUnit> _data;
};
} // namespace Ui::InGame
