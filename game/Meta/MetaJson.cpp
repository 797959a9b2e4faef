/*
 * Converts the balance tables to JSON and back. The readers take the form of the data assets, and
 * writing a table then reading it again is also how a table is copied. A Write function and its
 * reader must agree on member names, because the readers fetch members with at(), which throws
 * when a name is missing. A new field therefore has to be added on both sides and to the existing
 * assets; one added to the table class alone would be lost in copies.
 */
#include "Meta/MetaJson.h"

#include <stdexcept>

#include "Hollin/Economy/EconomyProductJson.h"
#include "Meta/LevelConfig.h"
#include "Meta/LevelWaveSettings.h"

namespace Meta
{
using Hollin::Economy::EconomyProductJson;
using Json = MetaJson::Json;

namespace
{
// A coordinate is a two-item array with x first, so (2, 3) becomes [2, 3].
Json WriteCoord(Engine::Vector2Int v)
{
    return Json::array({v.x, v.y});
}

// Takes the items by the positions WriteCoord gave them; with fewer than two, at() throws.
Engine::Vector2Int ReadCoord(const Json& json)
{
    return {json.at(0).get<int>(), json.at(1).get<int>()};
}

// Stored as four numbers in the order r, g, b, a. ReadColor asks for all four, so alpha cannot be
// left out of an asset.
Json WriteColor(const Engine::Color& c)
{
    return Json::array({c.r, c.g, c.b, c.a});
}

Engine::Color ReadColor(const Json& json)
{
    return {json.at(0).get<float>(), json.at(1).get<float>(), json.at(2).get<float>(), json.at(3).get<float>()};
}

// Used for the levels of player units and for enemy units alike, so a stat added here and in
// ReadUnit reaches both lists. The floats widen to the JSON's double and narrow back without loss,
// so a copied unit has the same stats.
Json WriteUnit(const UnitMeta& unit)
{
    return Json{{"id", unit.Id},
                {"health", unit.Health},
                {"damage", unit.Damage},
                {"move_speed", unit.MoveSpeed},
                {"attack_cooldown", unit.AttackCooldown},
                {"attack_range", unit.AttackRange},
                {"aoe_range", unit.AOERange},
                {"scale", unit.Scale}};
}

// Every stat must be present, as there are no defaults. Health is a whole number: a fraction in
// the JSON such as 10.5 is cut to 10.
UnitMeta ReadUnit(const Json& json)
{
    UnitMeta unit;
    unit.Id = json.at("id").get<std::string>();
    unit.Health = json.at("health").get<int>();
    unit.Damage = json.at("damage").get<float>();
    unit.MoveSpeed = json.at("move_speed").get<float>();
    unit.AttackCooldown = json.at("attack_cooldown").get<float>();
    unit.AttackRange = json.at("attack_range").get<float>();
    unit.AOERange = json.at("aoe_range").get<float>();
    unit.Scale = json.at("scale").get<float>();
    return unit;
}
} // namespace

// Reads the levels through their interfaces, so it does not depend on the LevelConfig class.
// Levels, cells and waves are written in list order and read back in it, which matters for the
// waves because they are played in that order. The level and wave pointers are followed without a
// test, so the lists must hold no nulls.
Json MetaJson::Write(const LevelsMeta& table)
{
    Json levels = Json::array();
    for (const auto& level : table.Levels())
    {
        Json cells = Json::array();
        for (const auto& cell : level->Grid().CustomCellDatas())
        {
            // A cell is a bare triple of x, y and the flags as a number, so a cell at (2, 0) whose
            // flags have the value 1 becomes [2, 0, 1].
            cells.push_back(Json::array({cell.Coord().x, cell.Coord().y, static_cast<int>(cell.Flags())}));
        }
        Json waves = Json::array();
        for (const auto& wave : level->Waves())
        {
            Json enemies = Json::array();
            for (const auto& enemy : wave->Enemies())
            {
                // The sheet cell maps ids to counts, but here the enemies are a list of small
                // objects, so their order and repeated ids survive.
                enemies.push_back(Json{{"id", enemy.EnemyId}, {"count", enemy.Count}});
            }
            waves.push_back(Json{{"number", wave->Number()},
                                 {"enemy_base_health", wave->EnemyBaseHealth()},
                                 {"enemies", enemies},
                                 {"max_spawn_time", wave->MaxSpawnTime()},
                                 {"start_delay", wave->StartDelay()},
                                 {"money_reward", wave->MoneyReward()}});
        }
        // The DevId is written next to the number, so a level keeps its identity through a save or
        // a copy.
        levels.push_back(
            Json{{"arena_skin_id", level->ArenaSkinId()},
                 {"base", Json{{"number", level->Base().Number()},
                               {"dev_id", level->Base().DevId()},
                               {"start_money", level->Base().StartMoney()}}},
                 {"grid", Json{{"size", WriteCoord(level->Grid().Size())}, {"cells", cells}}},
                 {"gear_settings", Json{{"allowed_forms", level->GearSettings().AllowedForms()},
                                        {"allowed_rewards", level->GearSettings().AllowedRewards()}}},
                 {"waves", waves},
                 {"rewards", Json{{"win", EconomyProductJson::WriteList(level->Rewards().RewardsWin())},
                                  {"lose", EconomyProductJson::WriteList(level->Rewards().RewardsLose())}}}});
    }
    // The inner braces form a name and value pair, which the JSON library turns into an object
    // with the one member "levels". The other Write functions build their results in the same way.
    return Json{{"levels", levels}};
}

// Creates new level and wave objects that share nothing with the table the JSON came from.
// LevelsMeta::Clone relies on this, since copying a LevelConfig directly would share its waves.
std::shared_ptr<LevelsMeta> MetaJson::ReadLevelsMeta(const Json& json)
{
    LevelList levels;
    for (const auto& level : json.at("levels"))
    {
        const Json& base = level.at("base");
        // Filled through setters because the constructor that takes a number and start money would
        // generate a new DevId. Here the stored one is kept, even when it is empty.
        LevelBaseSettings baseSettings;
        baseSettings.SetNumber(base.at("number").get<int>());
        baseSettings.SetStartMoney(base.at("start_money").get<int>());
        baseSettings.SetDevId(base.at("dev_id").get<std::string>());

        std::vector<CellData> cells;
        for (const auto& cell : level.at("grid").at("cells"))
        {
            // The number is cast straight back to the enum, so a combination of several flags
            // returns as it was written.
            cells.emplace_back(Engine::Vector2Int(cell.at(0).get<int>(), cell.at(1).get<int>()),
                               static_cast<CellFlags>(cell.at(2).get<int>()));
        }
        // The size comes from the JSON and is not worked out again from the cells, as
        // LevelConfig::Parse does for a sheet block. Whoever edits the cells of an asset must
        // therefore update its size too.
        LevelGridSettings grid(ReadCoord(level.at("grid").at("size")), std::move(cells));

        const Json& gear = level.at("gear_settings");
        LevelGearSettings gearSettings(gear.at("allowed_forms").get<std::vector<std::string>>(),
                                       gear.at("allowed_rewards").get<std::vector<std::string>>());

        WaveList waves;
        for (const auto& wave : level.at("waves"))
        {
            // Held as the concrete class, because the number and the start delay have no setter in
            // the interface the list stores.
            auto settings = std::make_shared<LevelWaveSettings>();
            settings->SetNumber(wave.at("number").get<int>());
            settings->SetEnemyBaseHealth(wave.at("enemy_base_health").get<float>());
            std::vector<EnemyData> enemies;
            for (const auto& enemy : wave.at("enemies"))
            {
                enemies.emplace_back(enemy.at("id").get<std::string>(), enemy.at("count").get<int>());
            }
            settings->SetEnemies(std::move(enemies));
            settings->SetMaxSpawnTime(wave.at("max_spawn_time").get<float>());
            settings->SetStartDelay(wave.at("start_delay").get<float>());
            settings->SetMoneyReward(wave.at("money_reward").get<int>());
            waves.push_back(std::move(settings));
        }

        // Win and lose rewards have the same type, so swapping these two arguments would compile
        // and exchange the rewards.
        WinLoseRewards rewards(EconomyProductJson::ReadList(level.at("rewards").at("win")),
                               EconomyProductJson::ReadList(level.at("rewards").at("lose")));
        levels.push_back(std::make_shared<LevelConfig>(level.at("arena_skin_id").get<std::string>(),
                                                       std::move(baseSettings), std::move(grid),
                                                       std::move(gearSettings), std::move(waves), std::move(rewards)));
    }
    auto table = std::make_shared<LevelsMeta>();
    table->SetLevels(std::move(levels));
    return table;
}

// Each currency gets a "caps" list and a "restoration" object, even when the caps are empty,
// because the reader requires both members.
Json MetaJson::Write(const CurrencyConfig& table)
{
    Json configs = Json::array();
    for (const auto& meta : table.Configs())
    {
        Json caps = Json::array();
        for (const auto& cap : meta.Caps())
        {
            // The kind of cap is stored as its enum number, so renumbering CurrencyCap would
            // change the meaning of existing assets.
            caps.push_back(Json{{"cap", static_cast<int>(cap.Cap())}, {"amount", cap.Amount()}});
        }
        configs.push_back(Json{{"id", meta.Id()},
                               {"min", meta.Min()},
                               {"default_amount", meta.DefaultAmount()},
                               {"caps", caps},
                               {"restoration", Json{{"seconds_delay", meta.RestorationData.SecondsDelay},
                                                    {"restoration_amount", meta.RestorationData.RestorationAmount}}}});
    }
    return Json{{"currencies", configs}};
}

std::shared_ptr<CurrencyConfig> MetaJson::ReadCurrencyConfig(const Json& json)
{
    std::vector<CurrencyMeta> configs;
    for (const auto& meta : json.at("currencies"))
    {
        std::vector<CapSettings> caps;
        for (const auto& cap : meta.at("caps"))
        {
            caps.emplace_back(static_cast<CurrencyCap>(cap.at("cap").get<int>()), cap.at("amount").get<int>());
        }
        const Json& restoration = meta.at("restoration");
        // The constructor takes the minimum last, after the caps, although the JSON lists it
        // before the default amount. Both are ints, so mixing them up would still compile.
        configs.emplace_back(meta.at("id").get<std::string>(), meta.at("default_amount").get<int>(),
                             RestorationData(restoration.at("seconds_delay").get<int>(),
                                             restoration.at("restoration_amount").get<int>()),
                             std::move(caps), meta.at("min").get<int>());
    }
    // The table receives its whole list at construction, which is why the rows are gathered in a
    // local vector first.
    return std::make_shared<CurrencyConfig>(std::move(configs));
}

Json MetaJson::Write(const TutorialsMeta& table)
{
    Json metas = Json::array();
    for (const auto& meta : table._metas)
    {
        Json steps = Json::array();
        for (const auto& step : meta.Steps())
        {
            // The step number is stored and not derived from the position in the list, so numbers
            // with a gap, such as 1, 2, 4, come back unchanged.
            steps.push_back(Json{{"step", step.StepNumber()},
                                 {"message", step.Message()},
                                 {"position", step.PopupPositionId()},
                                 {"emotion", step.EmotionId()}});
        }
        metas.push_back(Json{{"tutorial_id", meta.TutorialId}, {"steps", steps}});
    }
    Json highlights = Json::array();
    for (const auto& highlight : table._highlights)
    {
        highlights.push_back(Json{{"name", highlight.Name()}, {"color", WriteColor(highlight.Color())}});
    }
    // Tutorials and highlights are two separate lists, and both are written even when empty, since
    // the reader asks for each by name.
    return Json{{"tutorials", metas}, {"highlights", highlights}};
}

std::shared_ptr<TutorialsMeta> MetaJson::ReadTutorialsMeta(const Json& json)
{
    auto table = std::make_shared<TutorialsMeta>();
    for (const auto& meta : json.at("tutorials"))
    {
        TutorialMeta tutorial(meta.at("tutorial_id").get<std::string>());
        for (const auto& step : meta.at("steps"))
        {
            // Message, position and emotion are three strings in a row, so their order here must
            // follow the constructor; the compiler would not notice a swap.
            tutorial.AddStep(TutorialStepMeta(step.at("step").get<int>(), step.at("message").get<std::string>(),
                                              step.at("position").get<std::string>(),
                                              step.at("emotion").get<std::string>()));
        }
        table->_metas.push_back(std::move(tutorial));
    }
    for (const auto& highlight : json.at("highlights"))
    {
        table->_highlights.emplace_back(highlight.at("name").get<std::string>(), ReadColor(highlight.at("color")));
    }
    return table;
}

// One object and not a list, as the table is a single set of values. The reroll and rv_gear groups
// are nested, which keeps short names such as "price" and "chance" apart from the top level.
Json MetaJson::Write(const BaseStats& table)
{
    return Json{
        {"player_base_hp", table._playerBaseHp},
        {"main_gear_step_duration", table._mainGearStepDuration},
        {"cell_unlock_price", table._cellUnlockPrice},
        {"talent_upgrade_price", table._talentUpgradePrice},
        {"reroll", Json{{"price", table._reroll.Price()}, {"rv_reroll_per_wave", table._reroll.RvRerollPerWave}}},
        {"rv_gear", Json{{"level_min", table._rvGear.LevelMin},
                         {"wave_min", table._rvGear.WaveMin},
                         {"wave_cap", table._rvGear.WaveCap},
                         {"chance", table._rvGear.Chance}}},
        {"game_over_x2_level_unlock", table._gameOverX2LevelUnlock},
        {"talents_level_unlock", table._talentsLevelUnlock}};
}

std::shared_ptr<BaseStats> MetaJson::ReadBaseStats(const Json& json)
{
    auto table = std::make_shared<BaseStats>();
    table->_playerBaseHp = json.at("player_base_hp").get<float>();
    table->_mainGearStepDuration = json.at("main_gear_step_duration").get<float>();
    table->_cellUnlockPrice = json.at("cell_unlock_price").get<int>();
    // Converted as a whole: the order of the array is kept, an empty array gives an empty list,
    // and a value that is not an array makes get throw.
    table->_talentUpgradePrice = json.at("talent_upgrade_price").get<std::vector<int>>();
    const Json& reroll = json.at("reroll");
    table->_reroll = RerollData(reroll.at("price").get<std::vector<int>>(), reroll.at("rv_reroll_per_wave").get<int>());
    const Json& rvGear = json.at("rv_gear");
    table->_rvGear.LevelMin = rvGear.at("level_min").get<int>();
    table->_rvGear.WaveMin = rvGear.at("wave_min").get<int>();
    table->_rvGear.WaveCap = rvGear.at("wave_cap").get<int>();
    table->_rvGear.Chance = rvGear.at("chance").get<float>();
    table->_gameOverX2LevelUnlock = json.at("game_over_x2_level_unlock").get<int>();
    table->_talentsLevelUnlock = json.at("talents_level_unlock").get<int>();
    return table;
}

// Forms are written in full once, and a gear refers to its form by id alone. The ids must
// therefore be unique, or the reader could tie a gear to a different form from the one it had.
Json MetaJson::Write(const GearsMeta& table)
{
    Json forms = Json::array();
    for (const auto& form : table._forms)
    {
        Json coords = Json::array();
        for (const auto& coord : form->LocalCoords())
        {
            coords.push_back(WriteCoord(coord));
        }
        forms.push_back(Json{{"id", form->Id()}, {"local_coords", coords}});
    }
    Json configs = Json::array();
    for (const auto& config : table._configs)
    {
        configs.push_back(Json{{"id", config.Id},
                               {"level", config.Level},
                               {"form", config.Form().Id()},
                               {"shop_price", config.ShopPrice},
                               {"shop_weight", config.ShopWeight},
                               {"rotations_to_reward", config.RotationsToReward},
                               {"reward", Json{{"type", config.Reward.Type}, {"amount", config.Reward.Amount}}}});
    }
    return Json{{"forms", forms}, {"configs", configs}};
}

// The forms have to be read before the configs, because each gear is tied to a form object already
// in the table. Gears that name the same form share that one object, as its cells are not copied
// per gear.
std::shared_ptr<GearsMeta> MetaJson::ReadGearsMeta(const Json& json)
{
    auto table = std::make_shared<GearsMeta>();
    for (const auto& form : json.at("forms"))
    {
        std::vector<Engine::Vector2Int> coords;
        for (const auto& coord : form.at("local_coords"))
        {
            coords.push_back(ReadCoord(coord));
        }
        table->_forms.push_back(std::make_shared<GearForm>(form.at("id").get<std::string>(), std::move(coords)));
    }
    for (const auto& config : json.at("configs"))
    {
        const std::string formId = config.at("form").get<std::string>();
        std::shared_ptr<const GearForm> form;
        // A linear search in which the first matching id wins. With the forms "A" and "B", a gear
        // that names "B" passes the first and stops at the second.
        for (const auto& candidate : table->_forms)
        {
            if (candidate->Id() == formId)
            {
                form = candidate;
                break;
            }
        }
        // An unknown id stops the whole table from loading and names the culprit, so no gear is
        // built on a null form.
        if (!form)
        {
            throw std::invalid_argument("GearsMeta asset names an unknown form: " + formId);
        }
        // The form goes in at construction, while the other fields are assigned afterwards.
        GearConfig gear(form);
        gear.Id = config.at("id").get<std::string>();
        gear.Level = config.at("level").get<int>();
        gear.ShopPrice = config.at("shop_price").get<int>();
        gear.ShopWeight = config.at("shop_weight").get<float>();
        gear.RotationsToReward = config.at("rotations_to_reward").get<float>();
        gear.Reward = GameplayRewardData(config.at("reward").at("type").get<std::string>(),
                                         config.at("reward").at("amount").get<float>());
        table->_configs.push_back(std::move(gear));
    }
    return table;
}

// Player units are nested, with one entry per level inside each unit; enemy units have no levels
// and form a flat list.
Json MetaJson::Write(const UnitsMeta& table)
{
    Json players = Json::array();
    for (const auto& unit : table._playerUnits)
    {
        Json levels = Json::array();
        for (const auto& level : unit.MetasByLevel())
        {
            Json shopPrice = Json::array();
            for (const auto& price : level.ShopPrice())
            {
                // Shop prices are written one by one because their list holds currencies, while
                // the upgrade price goes through the general product list writer.
                shopPrice.push_back(EconomyProductJson::Write(price));
            }
            levels.push_back(Json{{"level", level.Level},
                                  {"meta", WriteUnit(level.Meta)},
                                  {"shop_price", shopPrice},
                                  {"upgrade_price", EconomyProductJson::WriteList(level.UpgradePrice())}});
        }
        players.push_back(Json{{"id", unit.Id},
                               {"name", unit.Name},
                               {"description", unit.Description},
                               {"is_unlocked", unit.IsUnlocked},
                               {"levels", levels}});
    }
    Json enemies = Json::array();
    for (const auto& unit : table._enemyUnits)
    {
        enemies.push_back(WriteUnit(unit));
    }
    return Json{{"player_units", players}, {"enemy_units", enemies}};
}

// Rebuilds each player unit from the inside out: stats and prices into a level, levels into the
// unit, and the unit into the table. Every price is read anew from the JSON.
std::shared_ptr<UnitsMeta> MetaJson::ReadUnitsMeta(const Json& json)
{
    auto table = std::make_shared<UnitsMeta>();
    for (const auto& unit : json.at("player_units"))
    {
        GroupedPlayerUnitMeta grouped;
        grouped.Id = unit.at("id").get<std::string>();
        grouped.Name = unit.at("name").get<std::string>();
        grouped.Description = unit.at("description").get<std::string>();
        grouped.IsUnlocked = unit.at("is_unlocked").get<bool>();
        for (const auto& level : unit.at("levels"))
        {
            PlayerUnitMeta meta;
            meta.Level = level.at("level").get<int>();
            meta.Meta = ReadUnit(level.at("meta"));
            CurrencyList shopPrice;
            for (const auto& price : level.at("shop_price"))
            {
                // Read gives a general product, so it is cast down to the currency type this list
                // holds. The cast yields null for other kinds of product, so a shop price must
                // consist of currencies alone.
                shopPrice.push_back(
                    std::dynamic_pointer_cast<Hollin::Economy::EconomyCurrency>(EconomyProductJson::Read(price)));
            }
            meta.SetShopPrice(std::move(shopPrice));
            meta.SetUpgradePrice(EconomyProductJson::ReadList(level.at("upgrade_price")));
            // Levels are added in array order and not sorted here. The array must already run 1,
            // 2, 3 and so on for level L to sit at position L - 1.
            grouped.Add(std::move(meta));
        }
        table->_playerUnits.push_back(std::move(grouped));
    }
    for (const auto& unit : json.at("enemy_units"))
    {
        table->_enemyUnits.push_back(ReadUnit(unit));
    }
    return table;
}

Json MetaJson::Write(const TalentsMeta& table)
{
    Json talents = Json::array();
    for (const auto& talent : table._talents)
    {
        Json stats = Json::array();
        for (const auto& row : talent.StatsByLevel())
        {
            stats.push_back(Json{{"level", row.Level()}, {"value", row.Value()}, {"weight", row.Weight()}});
        }
        // Rarity and value type are stored as enum numbers, so the numbering of both enums is part
        // of the asset form. The maximum level is stored as its own value and not taken from the
        // number of stats rows.
        talents.push_back(Json{{"id", talent.Id},
                               {"name", talent.Name},
                               {"rarity", static_cast<int>(talent.Rarity)},
                               {"value_type", static_cast<int>(talent.ValueType)},
                               {"max_level", talent.MaxLevel},
                               {"stats_by_level", stats}});
    }
    return Json{{"talents", talents}};
}

std::shared_ptr<TalentsMeta> MetaJson::ReadTalentsMeta(const Json& json)
{
    auto table = std::make_shared<TalentsMeta>();
    for (const auto& talent : json.at("talents"))
    {
        TalentMeta meta;
        meta.Id = talent.at("id").get<std::string>();
        meta.Name = talent.at("name").get<std::string>();
        // The casts here and on the next line accept any int, so the asset must hold numbers that
        // the enums define.
        meta.Rarity = static_cast<TalentRarity>(talent.at("rarity").get<int>());
        meta.ValueType = static_cast<TalentValueType>(talent.at("value_type").get<int>());
        meta.MaxLevel = talent.at("max_level").get<int>();
        for (const auto& row : talent.at("stats_by_level"))
        {
            // Value and weight are both floats and must stay in this order, as a swap would
            // compile unnoticed.
            meta.AddLevelStats(TalentStatsByLevel(row.at("level").get<int>(), row.at("value").get<float>(),
                                                  row.at("weight").get<float>()));
        }
        table->_talents.push_back(std::move(meta));
    }
    return table;
}

Json MetaJson::Write(const GearShopSlotStats& table)
{
    Json slots = Json::array();
    for (const auto& slot : table._slots)
    {
        Json rewards = Json::array();
        for (const auto& reward : slot.Rewards())
        {
            // Weights are stored as they are and not scaled to a sum of one: weights of 1 and 3
            // come back as 1 and 3, not as 0.25 and 0.75.
            rewards.push_back(Json{{"reward_type", reward.RewardType()}, {"weight", reward.Weight()}});
        }
        // A slot carries its own index, so its place in the array does not have to match it.
        slots.push_back(Json{{"index", slot.Index}, {"rewards", rewards}});
    }
    return Json{{"slots", slots}};
}

std::shared_ptr<GearShopSlotStats> MetaJson::ReadGearShopSlotStats(const Json& json)
{
    auto table = std::make_shared<GearShopSlotStats>();
    for (const auto& slot : json.at("slots"))
    {
        // The index is fixed at construction and the rewards are added in array order; an empty
        // rewards array leaves a slot without rewards.
        GearShopSlot shopSlot(slot.at("index").get<int>());
        for (const auto& reward : slot.at("rewards"))
        {
            shopSlot.AddReward(
                WeightableReward(reward.at("reward_type").get<std::string>(), reward.at("weight").get<float>()));
        }
        table->_slots.push_back(std::move(shopSlot));
    }
    return table;
}
} // namespace Meta
