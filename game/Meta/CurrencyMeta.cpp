/*
 * Adds a change to a currency amount and holds the result to the currency's minimum and caps.
 */
#include "Meta/CurrencyMeta.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Meta/CapExtensions.h"

namespace Meta
{
CurrencyMeta::CurrencyMeta(std::string currencyId, int defaultAmount, Meta::RestorationData restorationData,
                           std::vector<CapSettings> capSettings, int min)
    : RestorationData(restorationData), _currencyId(std::move(currencyId)), _min(min), _defaultAmount(defaultAmount),
      _capSettings(std::move(capSettings))
{
}

int CurrencyMeta::CapAmount() const
{
    return CapExtensions::GetMinCapAmount(_capSettings);
}

bool CurrencyMeta::TrySum(int addend1, int addend2, bool force, int& sum) const
{
    const int64_t wide = static_cast<int64_t>(addend1) + static_cast<int64_t>(addend2);
    const int s =
        static_cast<int>(std::clamp<int64_t>(wide, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    sum = s;
    if (s < _min)
    {
        return false;
    }
    // The current amount is the start value, so with a soft cap of 100, 90 + 20 gives 100 and 120
    // - 10 gives 110. The answer is true even when a cap swallows the whole change.
    sum = CapExtensions::Apply(_capSettings, addend1, s, force);
    return true;
}
} // namespace Meta
