/*
 * Changes a currency's saved amount and tells listeners by how much it moved. The amount lives in
 * the shared record, while Config decides what a sum may be.
 */
#include "Progress/GameCurrency.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace Progress
{
namespace
{
int Difference(int now, int before)
{
    // Subtracts in 64 bits, since 2147483647 minus -1 does not fit an int; the clamp then gives
    // 2147483647.
    const int64_t delta = static_cast<int64_t>(now) - static_cast<int64_t>(before);
    return static_cast<int>(
        std::clamp<int64_t>(delta, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

GameCurrency::GameCurrency(std::shared_ptr<SavedCurrency> source, Meta::CurrencyMeta config)
    : Config(std::move(config)), _source(std::move(source))
{
}

void GameCurrency::NotifyChanged(int delta)
{
    _changed.SafeInvoke(delta);
}

bool GameCurrency::Add(int toAdd, bool silent, Hollin::Economy::ResourceAddMode addMode)
{
    int sum = 0;
    if (!Config.TrySum(_source->Amount(), toAdd, addMode == Hollin::Economy::ResourceAddMode::Force, sum))
    {
        return false;
    }
    const int previous = _source->Amount();
    // Stored before the event, so listeners already read the new amount. If TrySum caps 80 plus 50
    // at 100, they receive 20.
    _source->SetAmount(sum);
    if (!silent)
    {
        _changed.SafeInvoke(Difference(sum, previous));
    }
    return true;
}

bool GameCurrency::CanAdd(int amount, Hollin::Economy::ResourceAddMode addMode) const
{
    int sum = 0;
    // Same test as Add, with the sum thrown away.
    return Config.TrySum(_source->Amount(), amount, addMode == Hollin::Economy::ResourceAddMode::Force, sum);
}

void GameCurrency::SetAmount(int amount)
{
    const int previous = _source->Amount();
    _source->SetAmount(amount);
    _changed.SafeInvoke(Difference(amount, previous));
}
} // namespace Progress
