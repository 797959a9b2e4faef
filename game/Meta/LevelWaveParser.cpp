/*
 * Turns one row of the wave table into a wave object, and reads the cells that hold enemies or a
 * single reward. A wave row needs at least six cells, as a missing one makes at() throw
 * std::out_of_range.
 */
#include "Meta/LevelWaveParser.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Hollin/Economy/EconomyJsonFixer.h"
#include "Hollin/Economy/EconomyParser.h"
#include "Hollin/Utils/NumberParsing.h"
#include "Hollin/Utils/ParseHelper.h"

namespace Meta
{
using Hollin::Utils::ParseHelper;

std::shared_ptr<LevelWaveSettings>
LevelWaveParser::Parse(const CustomTools::GoogleSheetsLoader::ValueRow& /*headersLine*/,
                       const CustomTools::GoogleSheetsLoader::ValueRow& line)
{
    auto wave = std::make_shared<LevelWaveSettings>();
    wave->SetNumber(ParseHelper::ParseInt(line.at(0)));
    wave->SetEnemyBaseHealth(ParseHelper::ParseFloat(line.at(1)));
    wave->SetEnemies(ParseEnemies(line.at(2)));
    wave->SetMaxSpawnTime(ParseHelper::ParseFloat(line.at(3)));
    wave->SetStartDelay(ParseHelper::ParseFloat(line.at(4)));
    wave->SetMoneyReward(ParseHelper::ParseInt(line.at(5)));
    return wave;
}

std::vector<EnemyData> LevelWaveParser::ParseEnemies(std::string_view text)
{
    std::vector<EnemyData> enemies;
    // Tested first because the JSON parser throws on blank text.
    if (Hollin::Utils::NumberParsing::TrimBlanks(text).empty())
    {
        return enemies;
    }
    // The ordered form keeps the members as written; a plain json object would sort the enemies by
    // id.
    nlohmann::ordered_json root = nlohmann::ordered_json::parse(text);
    if (!root.is_object())
    {
        throw std::invalid_argument("The enemies cell must be a JSON object: " + std::string(text));
    }
    for (const auto& [id, count] : root.items())
    {
        // The cell {"b": 3, "a": 1} gives b with 3, then a with 1. The count is turned into text
        // so that ParseInt can read it.
        enemies.emplace_back(id, ParseHelper::ParseInt(Hollin::Economy::EconomyJsonFixer::TextForm(count)));
    }
    return enemies;
}

Hollin::Economy::ProductPtr LevelWaveParser::ParseReward(std::string_view text)
{
    if (text.empty())
    {
        return nullptr;
    }
    auto products = Hollin::Economy::EconomyParser::Parse(text);
    // Products after the first are dropped, and text that yields no products gives null, as empty
    // text does.
    return products.empty() ? nullptr : products.front();
}
} // namespace Meta
