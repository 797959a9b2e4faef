/*
 * Saves the balance tables as one JSON file each and loads them back. Writing and reading build
 * their paths with the same AssetPath and keys, so a table added to one side needs its counterpart
 * in the other. Each file is replaced separately, so a failure midway leaves earlier tables new
 * and later ones old.
 */
#include "Meta/BalanceTables.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "Meta/MetaAssetKeys.h"
#include "Meta/MetaJson.h"

namespace Meta
{
namespace
{
// Writes beside the target and renames at the end, so a failed write leaves the existing asset as
// it was.
void WriteFile(const std::filesystem::path& path, const MetaJson::Json& json)
{
    std::string text = json.dump(2) + "\n";
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        // The inner scope closes the stream before the rename, which some platforms refuse for an
        // open file.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        // One check covers a failed open, write or flush, since the stream keeps its error state.
        if (!file.flush())
        {
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, path);
}

MetaJson::Json ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    // Checked before parsing, so a file that cannot be opened is reported by its path and not as
    // bad JSON.
    if (!file)
    {
        throw std::runtime_error("missing data asset " + path.string());
    }
    return MetaJson::Json::parse(file);
}
} // namespace

std::filesystem::path BalanceTables::AssetPath(const std::filesystem::path& dir, std::string_view key)
{
    // The suffix is appended as text, so a dot in the key survives: "a.b" becomes "a.b.json".
    return dir / (std::string(key) + ".json");
}

// Every table pointer is dereferenced, so all of them must be set beforehand.
void BalanceTables::WriteAssets(const std::filesystem::path& dir) const
{
    std::filesystem::create_directories(dir);
    WriteFile(AssetPath(dir, MetaAssetKeys::LevelsMeta), MetaJson::Write(*Levels));
    WriteFile(AssetPath(dir, MetaAssetKeys::CurrencyConfig), MetaJson::Write(*Currencies));
    WriteFile(AssetPath(dir, MetaAssetKeys::TutorialsMeta), MetaJson::Write(*Tutorials));
    WriteFile(AssetPath(dir, MetaAssetKeys::BaseStats), MetaJson::Write(*Stats));
    WriteFile(AssetPath(dir, MetaAssetKeys::GearsMeta), MetaJson::Write(*Gears));
    WriteFile(AssetPath(dir, MetaAssetKeys::UnitsMeta), MetaJson::Write(*Units));
    WriteFile(AssetPath(dir, MetaAssetKeys::TalentsMeta), MetaJson::Write(*Talents));
    WriteFile(AssetPath(dir, MetaAssetKeys::GearShopSlots), MetaJson::Write(*GearShopSlots));
}

BalanceTables BalanceTables::LoadAssets(const std::filesystem::path& dir)
{
    // Filled locally and returned only at the end; when a read throws, the caller gets no
    // half-loaded set.
    BalanceTables tables;
    tables.Levels = MetaJson::ReadLevelsMeta(ReadFile(AssetPath(dir, MetaAssetKeys::LevelsMeta)));
    tables.Currencies = MetaJson::ReadCurrencyConfig(ReadFile(AssetPath(dir, MetaAssetKeys::CurrencyConfig)));
    tables.Tutorials = MetaJson::ReadTutorialsMeta(ReadFile(AssetPath(dir, MetaAssetKeys::TutorialsMeta)));
    tables.Stats = MetaJson::ReadBaseStats(ReadFile(AssetPath(dir, MetaAssetKeys::BaseStats)));
    tables.Gears = MetaJson::ReadGearsMeta(ReadFile(AssetPath(dir, MetaAssetKeys::GearsMeta)));
    tables.Units = MetaJson::ReadUnitsMeta(ReadFile(AssetPath(dir, MetaAssetKeys::UnitsMeta)));
    tables.Talents = MetaJson::ReadTalentsMeta(ReadFile(AssetPath(dir, MetaAssetKeys::TalentsMeta)));
    tables.GearShopSlots = MetaJson::ReadGearShopSlotStats(ReadFile(AssetPath(dir, MetaAssetKeys::GearShopSlots)));
    return tables;
}
} // namespace Meta
