/*
 * Registers the table loaders against the built data directory and loads the table behind each
 * declared key, so a key without a catalog entry or a readable table fails by name.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Hollin/Utils/TypeExtensions.h"
#include "Meta/MetaAssetKeys.h"
#include "Meta/MetaDataAssets.h"
#include "Meta/MetaJson.h"

TEST(MetaDataAssetsTests, EveryKeyLoadsItsTableFromTheBuiltAssets)
{
    Engine::AssetCatalog catalog;
    catalog.SetDataDirectory(COGFORT_DATA_DIR);
    Meta::MetaDataAssets::Register(catalog);
    for (const std::string& key : Hollin::Utils::TypeExtensions::GetConstValues<Meta::MetaAssetKeys>())
    {
        const Engine::AssetCatalog::Entry* entry = catalog.Find(key);
        ASSERT_NE(entry, nullptr) << key;
        EXPECT_NE(entry->Load(), nullptr) << key;
    }
    auto levels = std::static_pointer_cast<Meta::LevelsMeta>(catalog.Find("Levels Meta")->Load());
    EXPECT_GE(levels->Levels().size(), 8u);
    EXPECT_EQ(catalog.Find("Base Stats")->Type, typeid(Meta::BaseStats));

    // Units loaded in the loop above, so a throw here shows that Load consults the current
    // directory instead of returning an earlier result.
    catalog.SetDataDirectory("/nonexistent");
    EXPECT_ANY_THROW((void)catalog.Find("UnitsMeta")->Load());
}
