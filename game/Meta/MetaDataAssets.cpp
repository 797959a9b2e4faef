/*
 * Registers a loader for each balance table with the asset catalog. When a loader runs, it opens
 * the table's file in the data directory, parses it as JSON and passes the result to the matching
 * MetaJson reader.
 */
#include "Meta/MetaDataAssets.h"

#include <fstream>
#include <string>

#include "Meta/BalanceTables.h"
#include "Meta/MetaAssetKeys.h"
#include "Meta/MetaJson.h"

namespace Meta
{
namespace
{
template <class T>
void RegisterTable(Engine::AssetCatalog& catalog, std::string_view key,
                   std::shared_ptr<T> (*read)(const MetaJson::Json& json))
{
    // The loader keeps this pointer and asks for the data directory each time it runs, so the
    // catalog must still be alive then.
    Engine::AssetCatalog* owner = &catalog;
    // Copied into a string because the loader can run after this call, when the view's text need
    // not exist any more.
    std::string name(key);
    catalog.Register<T>(name,
                        [owner, name, read]() -> std::shared_ptr<T>
                        {
                            std::ifstream file(BalanceTables::AssetPath(owner->DataDirectory(), name),
                                               std::ios::binary);
                            // Without this test an unopened file would surface as a JSON parse
                            // error that does not name the table.
                            if (!file)
                            {
                                throw std::runtime_error("missing data asset " + name);
                            }
                            return read(MetaJson::Json::parse(file));
                        });
}
} // namespace

void MetaDataAssets::Register(Engine::AssetCatalog& catalog)
{
    // The key must be the one MetaInstallState loads, with the same table type.
    RegisterTable<LevelsMeta>(catalog, MetaAssetKeys::LevelsMeta, &MetaJson::ReadLevelsMeta);
    RegisterTable<CurrencyConfig>(catalog, MetaAssetKeys::CurrencyConfig, &MetaJson::ReadCurrencyConfig);
    RegisterTable<TutorialsMeta>(catalog, MetaAssetKeys::TutorialsMeta, &MetaJson::ReadTutorialsMeta);
    RegisterTable<BaseStats>(catalog, MetaAssetKeys::BaseStats, &MetaJson::ReadBaseStats);
    RegisterTable<GearsMeta>(catalog, MetaAssetKeys::GearsMeta, &MetaJson::ReadGearsMeta);
    RegisterTable<UnitsMeta>(catalog, MetaAssetKeys::UnitsMeta, &MetaJson::ReadUnitsMeta);
    RegisterTable<TalentsMeta>(catalog, MetaAssetKeys::TalentsMeta, &MetaJson::ReadTalentsMeta);
    RegisterTable<GearShopSlotStats>(catalog, MetaAssetKeys::GearShopSlots, &MetaJson::ReadGearShopSlotStats);
}
} // namespace Meta
