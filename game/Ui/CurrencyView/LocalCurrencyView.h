#pragma once

#include <memory>
#include <string>

#include "Progress/ILocalWallet.h"
#include "Ui/CurrencyView/AbstractCurrencyView.h"
#include "engine/DI/Injectable.h"

namespace Ui::CurrencyView
{
// A counter of an in-level currency ("money", "wood", "metal").
class LocalCurrencyView : public Engine::DI::Injectable<LocalCurrencyView, AbstractCurrencyView>
{
public:
    // A view enabled before its wallet arrived binds now.
    void Construct(std::shared_ptr<Progress::ILocalWallet> wallet);

protected:
    void HandleEnable() override;
    [[nodiscard]] Progress::GameCurrencyPtr GetCurrency(const std::string& id) override;

private:
    std::shared_ptr<Progress::ILocalWallet> _wallet;
    bool _onEnableRequested = false;
};
} // namespace Ui::CurrencyView
