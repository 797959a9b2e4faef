/*
 * Joins two results into a new one and changes neither of them.
 */
#include "Hollin/Economy/EconomyTransactionResultExtensions.h"

#include <stdexcept>

namespace Hollin::Economy
{
namespace
{
// Repeats are kept: A joined with A, B gives A, A, B. For managers this does no harm, as
// EconomyService::EndTransaction saves each one once.
template <class List> List Joined(const List& first, const List& second)
{
    List joined = first;
    joined.insert(joined.end(), second.begin(), second.end());
    return joined;
}
} // namespace

EconomyTransactionResult EconomyTransactionResultExtensions::MergeWith(const EconomyTransactionResult& result,
                                                                       const EconomyTransactionResult& other)
{
    // Only a mixed pair is refused; two failures pass and merge into a failed result.
    if (result.Success != other.Success)
    {
        throw std::logic_error("One of results was NOT Success");
    }
    // A fresh dictionary, because the inputs hold theirs by shared pointer and adding to one would
    // change it for its other holders.
    auto data = std::make_shared<Utils::ObjectDictionary>(Utils::ObjectDictionary::object());
    Utils::DictionaryExtensions::AddRangeNewOnly(*data, result.AdditionalData.get());
    Utils::DictionaryExtensions::AddRangeNewOnly(*data, other.AdditionalData.get());
    return EconomyTransactionResult(result.Success, Joined(result.Received, other.Received),
                                    Joined(result.Spent, other.Spent),
                                    Joined(result.ChangedManagers, other.ChangedManagers), data);
}
} // namespace Hollin::Economy
