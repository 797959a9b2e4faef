#pragma once

#include <string>
#include <vector>

#include "Meta/CapSettings.h"
#include "Meta/RestorationData.h"

namespace Meta
{
// The definition of one currency.
class CurrencyMeta
{
public:
    CurrencyMeta(std::string currencyId, int defaultAmount, RestorationData restorationData,
                 std::vector<CapSettings> capSettings, int min);

    [[nodiscard]] const std::string& Id() const { return _currencyId; }
    [[nodiscard]] int Min() const { return _min; }
    [[nodiscard]] int DefaultAmount() const { return _defaultAmount; }
    [[nodiscard]] const std::vector<CapSettings>& Caps() const { return _capSettings; }
    // The smallest cap, or 0 without caps; the wallet shows it as the currency's capacity.
    [[nodiscard]] int CapAmount() const;
    [[nodiscard]] bool HasCap() const { return !_capSettings.empty(); }
    [[nodiscard]] bool HasRestoration() const { return RestorationData.SecondsDelay > 0; }

    // sum = current + change, refused (false, sum holding the raw result) below Min, otherwise capped. The sum is
    // taken in 64 bits and clamped to the 32-bit range, so a huge gain saturates instead of overflowing.
    [[nodiscard]] bool TrySum(int addend1, int addend2, bool force, int& sum) const;

    Meta::RestorationData RestorationData;

private:
    std::string _currencyId;
    int _min = 0;
    int _defaultAmount = 0;
    std::vector<CapSettings> _capSettings;
};
} // namespace Meta
