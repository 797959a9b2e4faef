/*
 * Turns a product's runtime type into a fixed text by testing it against the known classes one
 * after another, and falls back to the type's own runtime name. The match is exact, so at most one
 * test can succeed and their order doesn't affect the result. ProductsService uses the text when
 * it logs a product that no manager takes.
 */
#include "Hollin/Economy/ProductClassName.h"

#include <typeinfo>

#include "Hollin/Economy/AnalyticsOnlyProduct.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/GridCellsProduct.h"
#include "Hollin/Economy/InterstitialVideo.h"
#include "Hollin/Economy/NoAdsEconomyProduct.h"
#include "Hollin/Economy/RandUnitCards.h"
#include "Hollin/Economy/RewardedVideo.h"
#include "Hollin/Economy/SpeedUpDailyRestoration.h"
#include "Hollin/Economy/TalentUpgrade.h"
#include "Hollin/Economy/UnitCards.h"
#include "Hollin/Economy/UnitUnlock.h"
#include "Hollin/Economy/UnitUpgrade.h"

namespace Hollin::Economy
{
namespace
{
// Applied to a reference to a class with virtual methods, typeid gives the type of the actual
// object. A class derived from T therefore doesn't match T, unlike with dynamic_cast.
template <class T> bool Is(const IEconomyProduct& product)
{
    return typeid(product) == typeid(T);
}
} // namespace

std::string ProductClassName::Of(const IEconomyProduct& product)
{
    if (Is<EconomyCurrency>(product))
    {
        return "EconomyCurrency";
    }
    if (Is<UnitCards>(product))
    {
        return "UnitCards";
    }
    if (Is<RandUnitCards>(product))
    {
        return "RandUnitCards";
    }
    if (Is<UnitUnlock>(product))
    {
        return "UnitUnlock";
    }
    if (Is<UnitUpgrade>(product))
    {
        return "UnitUpgrade";
    }
    if (Is<TalentUpgrade>(product))
    {
        return "TalentUpgrade";
    }
    if (Is<GridCellsProduct>(product))
    {
        return "GridCellsProduct";
    }
    if (Is<NoAdsEconomyProduct>(product))
    {
        return "NoAdsEconomyProduct";
    }
    if (Is<SpeedUpDailyRestoration>(product))
    {
        return "SpeedUpDailyRestoration";
    }
    if (Is<RewardedVideo>(product))
    {
        return "RewardedVideo";
    }
    if (Is<InterstitialVideo>(product))
    {
        return "InterstitialVideo";
    }
    if (Is<AnalyticsOnlyProduct>(product))
    {
        return "AnalyticsOnlyProduct";
    }
    // A kind defined elsewhere (tests, later modules): the compiler's name is the best there is.
    return typeid(product).name();
}
} // namespace Hollin::Economy
