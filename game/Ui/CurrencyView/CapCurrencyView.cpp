/*
 * Writes the amount, a slash and the bound currency's capacity, using 0 as the capacity while no
 * currency is bound.
 */
#include "Ui/CurrencyView/CapCurrencyView.h"

#include <fmt/format.h>

namespace Ui::CurrencyView
{
std::string CapCurrencyView::BuildText(int amount) const
{
    const int capacity = Currency() ? Currency()->Capacity() : 0;
    const std::string shown = ShortenNumbers() ? FormatShortFixed(amount, 1) : fmt::format("{}", amount);
    return fmt::format("{}/{}", shown, capacity);
}
} // namespace Ui::CurrencyView
