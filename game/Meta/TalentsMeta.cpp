#include "Meta/TalentsMeta.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Hollin/Utils/EnumHelper.h"
#include "Hollin/Utils/ParseHelper.h"

namespace Meta
{
using Hollin::Utils::EnumHelper;
using Hollin::Utils::ParseHelper;

namespace
{
// Strict: a name in exact case or the number of a declared member.
template <class TEnum> TEnum ParseMember(const std::string& text)
{
    TEnum value = EnumHelper::Parse<TEnum>(text);
    if (!EnumHelper::IsSingle(value))
    {
        throw std::invalid_argument("Requested value '" + text + "' was not found.");
    }
    return value;
}
} // namespace

void TalentsMeta::Parse(std::string_view /*sheetName*/, const CustomTools::GoogleSheetsLoader::ValueRange& valueRange)
{
    _talents.clear();
    for (size_t i = 1; i < valueRange.size(); ++i)
    {
        const auto& row = valueRange[i];
        const std::string& id = row.at(0);
        TalentStatsByLevel stats;
        stats.SetLevel(ParseHelper::ParseInt(row.at(1)));
        const std::string& name = row.at(2);
        TalentRarity rarity = ParseMember<TalentRarity>(row.at(3));
        stats.SetValue(ParseHelper::ParseFloat(row.at(4)));
        TalentValueType valueType = ParseMember<TalentValueType>(row.at(5));
        stats.SetWeight(ParseHelper::ParseFloat(row.at(6)));

        auto talent = std::ranges::find(_talents, id, &TalentMeta::Id);
        if (talent == _talents.end())
        {
            TalentMeta meta;
            meta.Id = id;
            meta.Name = name;
            meta.Rarity = rarity;
            meta.ValueType = valueType;
            _talents.push_back(std::move(meta));
            talent = _talents.end() - 1;
        }
        talent->AddLevelStats(stats);
    }
    for (auto& talent : _talents)
    {
        talent.SortStats();
    }
}
} // namespace Meta
