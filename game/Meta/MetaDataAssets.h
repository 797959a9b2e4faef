#pragma once

#include "engine/Assets/AssetCatalog.h"

namespace Meta
{
// Makes the balance tables loadable by key: each of the eight keys reads its data asset (written by the sheet
// import into the catalog's data directory) into its table type.
class MetaDataAssets
{
public:
    static void Register(Engine::AssetCatalog& catalog);
};
} // namespace Meta
