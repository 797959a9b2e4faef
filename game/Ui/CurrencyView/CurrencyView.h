#pragma once

#include <memory>
#include <string>

#include "Progress/IWallet.h"
#include "Ui/CurrencyView/AbstractCurrencyView.h"
#include "engine/DI/Injectable.h"

namespace Ui::CurrencyView
{
// A counter of a saved currency ("soft", "hard").
class CurrencyView : public Engine::DI::Injectable<CurrencyView, AbstractCurrencyView>
{
public:
    // A view enabled before its wallet arrived binds now.
    void Construct(std::shared_ptr<Progress::IWallet> wallet);

protected:
    void HandleEnable() override;
    [[nodiscard]] Progress::GameCurrencyPtr GetCurrency(const std::string& id) override;

private:
    std::shared_ptr<Progress::IWallet> _wallet;
    bool _onEnableRequested = false;
};
} // namespace Ui::CurrencyView
