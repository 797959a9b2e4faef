#pragma once

#include <string>

#include "Ui/CurrencyView/CurrencyView.h"

namespace Ui::CurrencyView
{
// A saved currency against its cap: "amount/capacity".
class CapCurrencyView : public CurrencyView
{
protected:
    // Shortening keeps at most one decimal on the amount; the capacity is always the plain number.
    [[nodiscard]] std::string BuildText(int amount) const override;
};
} // namespace Ui::CurrencyView
