/*
 * Keeps a label in step with one currency and turns amounts into text. Enabling looks the currency
 * up, subscribes to its changes and shows the amount at once; disabling unsubscribes and drops it.
 * Each change restarts a routine that moves the label from the old amount to the new one, and
 * every label update goes through BuildText, which subclasses can override.
 */
#include "Ui/CurrencyView/AbstractCurrencyView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "Hollin/Utils/UI/GLYSprite.h"
#include "engine/Core/Time.h"
#include "engine/Routines/Wait.h"

namespace Ui::CurrencyView
{
namespace
{
// Indexed by the number of divisions by 1000, so kMaxDivisions must stay the last index of this
// array.
constexpr std::array<std::string_view, 5> kSuffixes{"", "k", "M", "B", "T"};
constexpr int kMaxDivisions = 4;

int64_t PowerOfTen(int exponent)
{
    int64_t result = 1;
    for (int i = 0; i < exponent; ++i)
    {
        result *= 10;
    }
    return result;
}

int DigitCount(int64_t value)
{
    int digits = 1;
    while (value >= 10)
    {
        value /= 10;
        ++digits;
    }
    return digits;
}

// How often a non-negative amount is divided by 1000 before it falls below 1000 (at most four times).
int DivisionsOf(int64_t amount)
{
    int divisions = 0;
    while (divisions < kMaxDivisions && amount / PowerOfTen(3 * divisions) >= 1000)
    {
        ++divisions;
    }
    return divisions;
}

// amount / 1000^divisions with at most `decimals` decimals, rounded half away from zero and without trailing
// zeros. The quotient of an integer by a power of ten is exact in decimal, so the rounding works on integers.
std::string DividedText(int64_t amount, int divisions, int decimals)
{
    // The number of trailing digits to round off. For 1234567 with 2 divisions and 2 decimals it
    // is 4: (1234567 + 5000) / 10000 gives 123, which prints as "1.23M".
    const int shift = 3 * divisions - decimals;
    int64_t scaled = amount;
    if (shift > 0)
    {
        const int64_t divisor = PowerOfTen(shift);
        scaled = (amount + divisor / 2) / divisor;
    }
    else if (shift < 0)
    {
        // More decimals were asked for than the division produces, so nothing is rounded and the
        // count drops to 3 * divisions: 1 division with 4 decimals leaves 3.
        decimals += shift;
    }
    const int64_t unit = PowerOfTen(std::max(decimals, 0));
    std::string text = fmt::format("{}", scaled / unit);
    if (decimals > 0)
    {
        // Zero padding keeps the leading zeros of the fraction: 1050 with 2 decimals scales to
        // 105, whose remainder 5 must read "05" to give "1.05k".
        std::string fraction = fmt::format("{:0{}}", scaled % unit, decimals);
        while (!fraction.empty() && fraction.back() == '0')
        {
            fraction.pop_back();
        }
        if (!fraction.empty())
        {
            text += '.';
            text += fraction;
        }
    }
    return text + std::string(kSuffixes[static_cast<size_t>(divisions)]);
}
} // namespace

void AbstractCurrencyView::Setup(std::string currencyId, Engine::Text* label, Engine::Image* icon)
{
    _currencyId = std::move(currencyId);
    _label = label;
    _icon = icon;
}

void AbstractCurrencyView::SetTextForm(bool shortenNumbers, bool useGlySprite, bool glySpriteAfter)
{
    _shortenNumbers = shortenNumbers;
    _useGlySprite = useGlySprite;
    _glySpriteAfter = glySpriteAfter;
}

std::string AbstractCurrencyView::FormatGrouped(int64_t amount)
{
    const std::string digits = fmt::format("{}", amount < 0 ? -amount : amount);
    std::string text = amount < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i)
    {
        // A space goes in wherever the digits still to come form whole groups of three; in "1234"
        // that is before the 2.
        if (i > 0 && (digits.size() - i) % 3 == 0)
        {
            text += ' ';
        }
        text += digits[i];
    }
    return text;
}

std::string AbstractCurrencyView::FormatShort(int64_t amount)
{
    // Negative amounts also end here, so the division helpers see only amounts from 1000 up.
    if (amount < 1000)
    {
        return FormatGrouped(amount);
    }
    const int divisions = DivisionsOf(amount);
    // Digits are counted before rounding: 12345 has 2 and gets one decimal, "12.3k", while 999999
    // has 3, gets none and rounds to "1000k" without moving to the next suffix.
    const int integerDigits = DigitCount(amount / PowerOfTen(3 * divisions));
    return DividedText(amount, divisions, std::max(0, 3 - integerDigits));
}

std::string AbstractCurrencyView::FormatShortFixed(int64_t amount, int decimals)
{
    if (amount < 1000)
    {
        return fmt::format("{}", amount);
    }
    return DividedText(amount, DivisionsOf(amount), decimals);
}

void AbstractCurrencyView::HandleEnable()
{
    // A view that is already bound skips the subscription, so a repeated call cannot add a second
    // one.
    if (!_currency)
    {
        _currency = GetCurrency(_currencyId);
        if (!_currency)
        {
            return;
        }
        _currency->Changed().Add(this, &AbstractCurrencyView::OnChanged);
    }
    SetLabel(_currency->Amount());
}

void AbstractCurrencyView::OnDisable()
{
    Unbind();
}

void AbstractCurrencyView::Unbind()
{
    if (_currency)
    {
        _currency->Changed().Remove(this, &AbstractCurrencyView::OnChanged);
        _currency.reset();
    }
}

void AbstractCurrencyView::OnChanged(int delta)
{
    if (!_currency)
    {
        return;
    }
    const int to = _currency->Amount();
    // The currency already holds the new amount here: at 150 after a change of 50, the count
    // starts from 100.
    const int from = to - delta;
    // Two counts running together would both write to the label.
    StopRoutine(_counter);
    _counter = StartRoutine(Count(from, to));
}

Engine::Routine AbstractCurrencyView::Count(int from, int to)
{
    float elapsed = 0.0f;
    while (elapsed < kCountDuration)
    {
        elapsed += Engine::Time::DeltaTime();
        const float t = std::clamp(elapsed / kCountDuration, 0.0f, 1.0f);
        // Float holds whole numbers exactly only up to 16777216, so larger amounts may be slightly
        // off during the count.
        const float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
        SmoothUpdateLabel(static_cast<int>(std::nearbyint(value)));
        co_yield Engine::Wait::Frame{};
    }
    // Ends on the exact integer, and bypasses SmoothUpdateLabel so that its overrides see only the
    // steps of the count.
    SetLabel(to);
    OnSmoothCountCompleted();
}

void AbstractCurrencyView::SmoothUpdateLabel(int amount)
{
    SetLabel(amount);
}

void AbstractCurrencyView::SetLabel(int amount)
{
    if (auto* label = _label.Get())
    {
        label->SetText(BuildText(amount));
    }
}

std::string AbstractCurrencyView::BuildText(int amount) const
{
    if (_shortenNumbers)
    {
        return FormatShort(amount);
    }
    if (_useGlySprite)
    {
        return Hollin::Utils::GLYSprite::ApplySide(_currencyId, amount, _glySpriteAfter);
    }
    return FormatGrouped(amount);
}
} // namespace Ui::CurrencyView
