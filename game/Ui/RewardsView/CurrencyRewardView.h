/*
 * Shows one currency reward on a label and an image. The typed Show can be reached through the
 * base class, which casts the general product to the currency class; Setup supplies the parts and
 * Construct the table of icons.
 */
#pragma once

#include <memory>
#include <string>

#include "Hollin/Economy/EconomyCurrency.h"
#include "Ui/Configs/CurrenciesViewConfig.h"
#include "Ui/RewardsView/GenericRewardView.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

namespace Ui::RewardsView
{
// An amount of a currency: its icon and "x{amount}".
class CurrencyRewardView
    : public Engine::DI::Injectable<CurrencyRewardView, GenericRewardView<Hollin::Economy::EconomyCurrency>>
{
public:
    void Construct(std::shared_ptr<Configs::CurrenciesViewConfig> currenciesView)
    {
        _currenciesView = std::move(currenciesView);
    }
    // With the default pattern an amount of 50 reads x50.
    void Setup(Engine::Text* labelCount, Engine::Image* icon, std::string pattern = "x{0}");

    using GenericRewardView::Show;
    void Show(const std::shared_ptr<const Hollin::Economy::EconomyCurrency>& product) override;

private:
    Engine::Ref<Engine::Text> _labelCount;
    std::string _pattern = "x{0}";
    Engine::Ref<Engine::Image> _icon;
    // May be null: the amount is still shown and the icon is left alone.
    std::shared_ptr<Configs::CurrenciesViewConfig> _currenciesView;
};
} // namespace Ui::RewardsView
