/*
 * Maps products to JSON objects and back, with the kind under "type" and beside it the fields that
 * kind needs. Write picks its branch by testing the class, Read by comparing the type text, so a
 * new kind needs a branch in both with the same strings and keys. A null product and a JSON null
 * stand for each other. The list functions apply the single forms element by element, keeping the
 * order and the null entries. EconomyProductComparer takes equality from Write, so a field left
 * out there no longer counts as a difference.
 */
#include "Hollin/Economy/EconomyProductJson.h"

#include <stdexcept>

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
using Json = nlohmann::ordered_json;

namespace
{
// Serves both video kinds, since the fields written here all belong to AbstractAdProduct. The two
// data maps are nested as JSON, not turned into text.
Json WriteAd(const char* type, const AbstractAdProduct& ad)
{
    return Json{{"type", type},
                {"source", ad.Source},
                {"video_type", ad.VideoType},
                {"quarlo_data", ad.QuarloAdditionalData},
                {"appmetrica_data", ad.AppmetricaAdditionalData}};
}
} // namespace

Json EconomyProductJson::Write(const ProductPtr& product)
{
    if (!product)
    {
        return nullptr;
    }
    const IEconomyProduct* p = product.get();
    // dynamic_cast also accepts subclasses, so in this chain a kind derived from another must be
    // tested before its base.
    if (const auto* currency = dynamic_cast<const EconomyCurrency*>(p))
    {
        return Json{{"type", "EconomyCurrency"},
                    {"id", currency->Id()},
                    {"amount", currency->Amount()},
                    {"silent", currency->Silent()}};
    }
    if (dynamic_cast<const UnitCards*>(p))
    {
        return Json{{"type", "UnitCards"}, {"id", p->Id()}, {"amount", p->Amount()}};
    }
    if (dynamic_cast<const RandUnitCards*>(p))
    {
        return Json{{"type", "RandUnitCards"}, {"amount", p->Amount()}};
    }
    if (dynamic_cast<const UnitUnlock*>(p))
    {
        // No amount is written, because Read builds this kind from the id alone.
        return Json{{"type", "UnitUnlock"}, {"id", p->Id()}};
    }
    if (dynamic_cast<const UnitUpgrade*>(p))
    {
        return Json{{"type", "UnitUpgrade"}, {"id", p->Id()}};
    }
    if (dynamic_cast<const TalentUpgrade*>(p))
    {
        return Json{{"type", "TalentUpgrade"}, {"id", p->Id()}};
    }
    if (dynamic_cast<const GridCellsProduct*>(p))
    {
        return Json{{"type", "GridCellsProduct"}, {"amount", p->Amount()}};
    }
    if (dynamic_cast<const NoAdsEconomyProduct*>(p))
    {
        return Json{{"type", "NoAdsEconomyProduct"}, {"amount", p->Amount()}};
    }
    if (dynamic_cast<const SpeedUpDailyRestoration*>(p))
    {
        return Json{{"type", "SpeedUpDailyRestoration"}};
    }
    if (const auto* rv = dynamic_cast<const RewardedVideo*>(p))
    {
        return WriteAd("RewardedVideo", *rv);
    }
    if (const auto* interstitial = dynamic_cast<const InterstitialVideo*>(p))
    {
        return WriteAd("InterstitialVideo", *interstitial);
    }
    if (dynamic_cast<const AnalyticsOnlyProduct*>(p))
    {
        // The name is stored in place of the id, which is empty for this kind.
        return Json{{"type", "AnalyticsOnlyProduct"}, {"name", p->Name()}, {"amount", p->Amount()}};
    }
    // Throwing keeps a kind without a branch from being written as something Read could not
    // restore.
    throw std::invalid_argument("A product of an unknown kind cannot be written: " + p->Id());
}

ProductPtr EconomyProductJson::Read(const Json& json)
{
    if (json.is_null())
    {
        return nullptr;
    }
    // The type is mandatory, and at() throws without it, while the fields below fall back to
    // defaults.
    const std::string type = json.at("type").get<std::string>();
    // value() uses its default only when the key is absent; a key that holds an incompatible type
    // throws. So {"type": "UnitCards", "id": "tank-1"} reads as an amount of 0, but an amount of
    // "5" in quotes fails.
    auto text = [&json](const char* key) { return json.value(key, std::string()); };
    auto number = [&json](const char* key) { return json.value(key, 0); };
    if (type == "EconomyCurrency")
    {
        return std::make_shared<EconomyCurrency>(text("id"), number("amount"), json.value("silent", false));
    }
    if (type == "UnitCards")
    {
        return std::make_shared<UnitCards>(text("id"), number("amount"));
    }
    if (type == "RandUnitCards")
    {
        return std::make_shared<RandUnitCards>(number("amount"));
    }
    if (type == "UnitUnlock")
    {
        return std::make_shared<UnitUnlock>(text("id"));
    }
    if (type == "UnitUpgrade")
    {
        return std::make_shared<UnitUpgrade>(text("id"));
    }
    if (type == "TalentUpgrade")
    {
        return std::make_shared<TalentUpgrade>(text("id"));
    }
    if (type == "GridCellsProduct")
    {
        return std::make_shared<GridCellsProduct>(number("amount"));
    }
    if (type == "NoAdsEconomyProduct")
    {
        return std::make_shared<NoAdsEconomyProduct>(number("amount"));
    }
    if (type == "SpeedUpDailyRestoration")
    {
        return std::make_shared<SpeedUpDailyRestoration>();
    }
    if (type == "RewardedVideo")
    {
        // An absent data map is read as an empty object, the same form AbstractAdProduct gives to
        // a missing one.
        return std::make_shared<RewardedVideo>(text("source"), text("video_type"),
                                               json.value("quarlo_data", Json::object()),
                                               json.value("appmetrica_data", Json::object()));
    }
    if (type == "InterstitialVideo")
    {
        return std::make_shared<InterstitialVideo>(text("source"), text("video_type"),
                                                   json.value("quarlo_data", Json::object()),
                                                   json.value("appmetrica_data", Json::object()));
    }
    if (type == "AnalyticsOnlyProduct")
    {
        return std::make_shared<AnalyticsOnlyProduct>(text("name"), number("amount"));
    }
    throw std::invalid_argument("Unknown product type: " + type);
}

Json EconomyProductJson::WriteList(const ProductList& products)
{
    // Made an array explicitly, so an empty list is written as [] and not as null.
    Json list = Json::array();
    for (const auto& product : products)
    {
        list.push_back(Write(product));
    }
    return list;
}

ProductList EconomyProductJson::ReadList(const Json& json)
{
    ProductList products;
    // A JSON null has no elements and gives an empty list. An element that cannot be read throws
    // out of the loop, so no partial list is returned.
    for (const auto& element : json)
    {
        products.push_back(Read(element));
    }
    return products;
}
} // namespace Hollin::Economy
