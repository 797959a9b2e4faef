/*
 * Compares products by concrete type and then by their written JSON, and lists position by
 * position, so the same products in another order are unequal.
 */
#include "Hollin/Economy/EconomyProductComparer.h"

#include <typeinfo>

#include "Hollin/Economy/EconomyProductJson.h"

namespace Hollin::Economy
{
bool EconomyProductComparer::DeepEquals(const ProductPtr& a, const ProductPtr& b)
{
    // This also makes two nulls equal; past it, at most one side is null.
    if (a == b)
    {
        return true;
    }
    // Nulls are ruled out before typeid dereferences the pointers.
    if (!a || !b || typeid(*a) != typeid(*b))
    {
        return false;
    }
    // The data-asset form holds every field of every kind.
    return EconomyProductJson::Write(a) == EconomyProductJson::Write(b);
}

bool EconomyProductComparer::DeepListEquals(const ProductList* listA, const ProductList* listB)
{
    if (listA == listB)
    {
        return true;
    }
    if (!listA || !listB || listA->size() != listB->size())
    {
        return false;
    }
    for (size_t i = 0; i < listA->size(); ++i)
    {
        if (!DeepEquals((*listA)[i], (*listB)[i]))
        {
            return false;
        }
    }
    return true;
}
} // namespace Hollin::Economy
