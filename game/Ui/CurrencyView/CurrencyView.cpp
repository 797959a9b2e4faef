#include "Ui/CurrencyView/CurrencyView.h"

#include <stdexcept>

namespace Ui::CurrencyView
{
void CurrencyView::Construct(std::shared_ptr<Progress::IWallet> wallet)
{
    _wallet = std::move(wallet);
    if (_onEnableRequested)
    {
        HandleEnable();
    }
}

void CurrencyView::HandleEnable()
{
    _onEnableRequested = true;
    AbstractCurrencyView::HandleEnable();
}

Progress::GameCurrencyPtr CurrencyView::GetCurrency(const std::string& id)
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
