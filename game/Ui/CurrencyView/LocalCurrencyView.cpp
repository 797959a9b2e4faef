#include "Ui/CurrencyView/LocalCurrencyView.h"

#include <stdexcept>

namespace Ui::CurrencyView
{
void LocalCurrencyView::Construct(std::shared_ptr<Progress::ILocalWallet> wallet)
{
    _wallet = std::move(wallet);
    if (_onEnableRequested)
    {
        HandleEnable();
    }
}

void LocalCurrencyView::HandleEnable()
{
    _onEnableRequested = true;
    AbstractCurrencyView::HandleEnable();
}

Progress::GameCurrencyPtr LocalCurrencyView::GetCurrency(const std::string& id)
{
    if (!_wallet)
    {
        return nullptr;
    }
    try
    {
        return _wallet->GetCurrency(id);
    }
    catch (const std::out_of_range&)
    {
        // The wallet has logged the unknown id; the view stays unbound until it is enabled again.
        return nullptr;
    }
}
} // namespace Ui::CurrencyView
