/*
 * Turns the tabs of the balance sheets into the game's tables and stops at the first cell that is
 * wrong. For most tabs a Tab reader checks the cells by row and column, and then the table's own
 * Parse runs under RunTableParse, which turns thrown or logged errors into a SheetImportError. The
 * importers fill one shared BalanceTables in a fixed order, because levels are checked against
 * gears, offer slots and enemies loaded before them. Rows and columns count from 0, and -1 marks a
 * position that cannot be given.
 */
#include "SheetImport/BalanceSheetImporter.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <span>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "CustomTools/GoogleSheetsLoader/SheetImportError.h"
#include "CustomTools/GoogleSheetsLoader/TsvReader.h"
#include "Hollin/Economy/CurrencyId.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/EconomyJsonFixer.h"
#include "Hollin/Economy/EconomyParser.h"
#include "Hollin/Economy/RandUnitCards.h"
#include "Hollin/Economy/UnitCards.h"
#include "Hollin/Economy/UnitUnlock.h"
#include "Hollin/Utils/EnumHelper.h"
#include "Hollin/Utils/NumberParsing.h"
#include "Hollin/Utils/ParseHelper.h"
#include "Hollin/Utils/TypeExtensions.h"
#include "Meta/ArenaSkinId.h"
#include "Meta/CellDataParser.h"
#include "Meta/GameplayRewardType.h"
#include "Meta/LevelConfig.h"
#include "Meta/LevelsMetaParser.h"
#include "Meta/TalentId.h"
#include "Meta/TutorialPopupEmotionId.h"
#include "Meta/TutorialPopupPositionId.h"
#include "Meta/UnitId.h"
#include "engine/Log/CaptureLogSink.h"
#include "engine/Log/Log.h"

namespace SheetImport
{
using namespace CustomTools::GoogleSheetsLoader;

namespace
{
using Hollin::Economy::ProductList;
using Hollin::Utils::NumberParsing;
using IdList = std::vector<std::string>;

// The tutorials that have step texts; their ids belong to the tutorial service.
constexpr std::array<std::string_view, 4> kTutorialIds{"FirstEnter", "GameOverWin", "HeroUpgrade", "TalentUpgrade"};
// The saved meta currencies; an in-level currency here would appear in the saved wallet.
constexpr std::array<std::string_view, 2> kSavedCurrencies{Hollin::Economy::CurrencyId::Soft,
                                                           Hollin::Economy::CurrencyId::Hard};
// Only the shop price of a player unit is paid in these. Upgrade prices and level rewards are held
// to the saved currencies above.
constexpr std::array<std::string_view, 3> kLevelCurrencies{
    Hollin::Economy::CurrencyId::Money, Hollin::Economy::CurrencyId::Wood, Hollin::Economy::CurrencyId::Metal};
// The gears the first-launch tutorial hands out: (form, reward type) at level 1.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kTutorialGears{
    {{"V2", "metal"}, {"CornerLT", "metal"}, {"CornerRB", "wood"}, {"H2", "wood"}}};
// Two gears of level 3 merge into the last level.
constexpr int kMaxGearLevel = 4;
// The offer row asks for these slots each time it refills.
constexpr int kOfferSlots = 3;

// The valid identifiers of an identifier class, read once.
template <class T> const std::vector<std::string>& Ids()
{
    // One static list exists per identifier class, built at its first use. It lives until the
    // program ends, so loops may hold string views into it.
    static const std::vector<std::string> ids = Hollin::Utils::TypeExtensions::GetConstValues<T>();
    return ids;
}

template <class Range> bool Contains(const Range& range, std::string_view value)
{
    // The search is linear and compares exactly, case included. It goes through the range's
    // iterators, so the constant arrays, vectors and sets of strings used here all fit.
    return std::ranges::find(range, value) != std::ranges::end(range);
}

std::string Quote(std::string_view text)
{
    return fmt::format("\"{}\"", text);
}

template <class Range> std::string JoinIds(const Range& values)
{
    std::string text;
    for (const auto& value : values)
    {
        // The separator is added only once there is text before it, so soft and hard give "soft,
        // hard" without a leading comma.
        text += (text.empty() ? "" : ", ") + std::string(value);
    }
    return text;
}

// Reads the cells of one tab, failing with the tab, row and column of anything unreadable.
class Tab
{
public:
    // The name is copied but the rows are only referred to, so the ValueRange has to outlive the
    // reader. During an import the caller's Tabs map owns it.
    Tab(std::string_view name, const ValueRange& rows) : _name(name), _rows(rows) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const ValueRange& Rows() const { return _rows; }
    [[nodiscard]] int RowCount() const { return static_cast<int>(_rows.size()); }

    // Because this does not return, callers can go on after a check as if it had passed, without
    // an else branch. The error cases of the switch in Int rely on it too, as they have no break.
    [[noreturn]] void Fail(int row, int column, const std::string& message) const
    {
        throw SheetImportError(_name, row, column, message);
    }

    // Rows may differ in length, so the column is compared with the size of this very row. A cell
    // that is there but empty counts as present. Both indexes must be 0 or more, as only the upper
    // end is tested.
    [[nodiscard]] bool Has(int row, int column) const
    {
        return row < RowCount() && column < static_cast<int>(_rows[static_cast<size_t>(row)].size());
    }

    // Separates a missing row from a short one. In a tab of 3 rows, asking for row 3 fails with
    // column -1, while a row 2 that ends too early fails at the column asked for. An empty cell is
    // returned as it is, and the reference points into the tab's rows.
    [[nodiscard]] const std::string& Cell(int row, int column, std::string_view label) const
    {
        if (row >= RowCount())
        {
            Fail(row, -1, fmt::format("the row of {} is missing", label));
        }
        if (!Has(row, column))
        {
            Fail(row, column, fmt::format("{} is missing", label));
        }
        return _rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
    }

    [[nodiscard]] std::string Text(int row, int column, std::string_view label) const
    {
        // Blanks are trimmed only to decide whether the cell is empty. The text is returned as
        // written, so an id with a blank around it stays different from the same id without one.
        const std::string& cell = Cell(row, column, label);
        if (NumberParsing::TrimBlanks(cell).empty())
        {
            Fail(row, column, fmt::format("{} is empty", label));
        }
        return cell;
    }

    [[nodiscard]] int Int(int row, int column, std::string_view label, int min = std::numeric_limits<int>::min()) const
    {
        // The number must have parsed before the lower bound means anything. Without a min
        // argument the bound is the smallest int and each 32-bit value passes; with min 0, a price
        // of 0 passes and -1 fails.
        const std::string& cell = Cell(row, column, label);
        int32_t value = 0;
        switch (NumberParsing::TryParseInt32(cell, value))
        {
        case NumberParsing::Result::Ok:
            break;
        case NumberParsing::Result::Overflow:
            Fail(row, column, fmt::format("{} {} is outside the 32-bit range", label, Quote(cell)));
        case NumberParsing::Result::Format:
            Fail(row, column, fmt::format("{} {} is not an integer", label, Quote(cell)));
        }
        if (value < min)
        {
            Fail(row, column, fmt::format("{} is {}; it must be at least {}", label, value, min));
        }
        return value;
    }

    // A decimal as the tables read it ("," or "." as the mark); unlike the tables, an unreadable or non-finite
    // cell is an error rather than a logged 0.
    [[nodiscard]] float Decimal(int row, int column, std::string_view label, float min, bool minIncluded = true) const
    {
        const std::string& cell = Cell(row, column, label);
        // Only the copy has its commas replaced, so error messages quote the cell as it was typed.
        // The comma is a decimal mark here and not a thousands separator: "0,5" becomes 0.5 and
        // "1,500" becomes 1.5.
        std::string text = cell;
        std::ranges::replace(text, ',', '.');
        float value = 0.0f;
        if (!NumberParsing::TryParseFloat(text, value) || !std::isfinite(value))
        {
            Fail(row, column, fmt::format("{} {} is not a decimal number", label, Quote(cell)));
        }
        // With minIncluded false the bound itself is refused as well. Against a min of 0, a step
        // duration of 0 fails and 0.01 passes, while a damage of 0, read with the default, is
        // accepted.
        if (value < min || (!minIncluded && value == min))
        {
            Fail(row, column,
                 fmt::format("{} is {}; it must be {} {}", label, value, minIncluded ? "at least" : "above", min));
        }
        return value;
    }

    template <class Range>
    [[nodiscard]] std::string OneOf(int row, int column, std::string_view label, const Range& allowed) const
    {
        // The whole cell must equal one of the allowed values, blanks and case included. The
        // message lists those values, so a typing error can be corrected from it alone.
        std::string cell = Cell(row, column, label);
        if (!Contains(allowed, cell))
        {
            Fail(row, column, fmt::format("unknown {} {} (known: {})", label, Quote(cell), JoinIds(allowed)));
        }
        return cell;
    }

    // An economy string whose every key names a product kind.
    [[nodiscard]] ProductList Economy(int row, int column, std::string_view label) const
    {
        const std::string& cell = Cell(row, column, label);
        try
        {
            auto root = nlohmann::ordered_json::parse(Hollin::Economy::EconomyJsonFixer::FixJson(cell));
            if (!root.is_object())
            {
                Fail(row, column, fmt::format("{} {} is not a list of key:value pairs", label, Quote(cell)));
            }
            std::set<std::string> keys;
            for (const auto& [key, value] : root.items())
            {
                if (!keys.insert(key).second)
                {
                    Fail(row, column, fmt::format("{} {} names {} twice", label, Quote(cell), Quote(key)));
                }
                Hollin::Economy::IProductParser::KeyValue kvp{key, Hollin::Economy::EconomyJsonFixer::TextForm(value)};
                // Each pair is offered to the parsers on its own, so that a key none of them
                // accepts can be named in the error. The products gathered here are dropped; the
                // result comes from the parse of the whole cell below.
                ProductList products;
                bool known = std::ranges::any_of(Hollin::Economy::EconomyParser::Parsers(),
                                                 [&](const auto& parser) { return parser->TryParse(kvp, products); });
                if (!known)
                {
                    Fail(row, column, fmt::format("{} {}: unknown key {}", label, Quote(cell), Quote(key)));
                }
            }
            return Hollin::Economy::EconomyParser::Parse(cell);
        }
        catch (const SheetImportError&)
        {
            // Errors raised by Fail inside the block already carry their message and cell. Without
            // this clause the handler below would catch them too and wrap them in a second
            // message.
            throw;
        }
        catch (const std::exception& e)
        {
            Fail(row, column, fmt::format("{} {} cannot be read: {}", label, Quote(cell), e.what()));
        }
    }

private:
    std::string _name;
    const ValueRange& _rows;
};

// Runs a table's own parse of a tab; anything it throws or logs as an error fails the import.
template <class Action> void RunTableParse(const std::string& tab, Action&& action)
{
    // A table can report a bad cell in the log instead of throwing, so a capture sink listens
    // while the action runs. It is removed before the outcome is judged, which keeps the messages
    // of later parses out of it. Errors from here name only the tab, since neither a log line nor
    // a general exception carries a row and column.
    auto sink = std::make_shared<Engine::CaptureLogSink>();
    Engine::Log::AddSink(sink);
    try
    {
        action();
    }
    catch (const std::exception& e)
    {
        Engine::Log::RemoveSink(sink);
        throw SheetImportError(tab, -1, -1, std::string("the table rejected the tab: ") + e.what());
    }
    Engine::Log::RemoveSink(sink);
    // Error and Exception are separate log levels and are queried separately. Messages of other
    // levels do not stop the import, and of several errors only the first is passed on.
    auto errors = sink->Messages(Engine::LogLevel::Error);
    if (!errors.empty())
    {
        throw SheetImportError(tab, -1, -1, "the table logged an error: " + errors.front());
    }
    if (sink->Count(Engine::LogLevel::Exception) > 0)
    {
        throw SheetImportError(tab, -1, -1, "the table logged an exception");
    }
}

const ValueRange& RequireTab(const BalanceSheetImporter::Tabs& tabs, std::string_view name)
{
    // The returned reference points into the caller's map. Tab readers keep it, so the map must
    // stay unchanged while they are in use.
    auto it = tabs.find(name);
    if (it == tabs.end())
    {
        throw SheetImportError(std::string(name), -1, -1, "the tab is missing");
    }
    return it->second;
}

void CheckUnique(const Tab& tab, std::set<std::string>& seen, int row, int column, const std::string& id,
                 std::string_view what)
{
    // The set belongs to the caller and grows as the rows are read, so the error falls on the
    // second row with an id, not on the first. Each kind of id needs a set of its own.
    if (!seen.insert(id).second)
    {
        tab.Fail(row, column, fmt::format("{} {} is listed twice", what, Quote(id)));
    }
}

// Levels 1..n in any row order, each once.
void CheckContiguousLevels(const Tab& tab, const std::map<std::string, std::vector<std::pair<int, int>>>& levelsById,
                           int levelColumn)
{
    for (const auto& [id, levels] : levelsById)
    {
        // The pairs hold a level and its sheet row, and sorting a copy should put level i + 1 at
        // index i. Levels 2, 1, 4 sort to 1, 2, 4 and fail at the row of level 4, where 3 belongs.
        // Levels 1, 1, 2 fail at the lower of the two rows with level 1, where 2 belongs.
        std::vector<std::pair<int, int>> sorted = levels;
        std::ranges::sort(sorted);
        for (size_t i = 0; i < sorted.size(); ++i)
        {
            if (sorted[i].first != static_cast<int>(i) + 1)
            {
                tab.Fail(sorted[i].second, levelColumn,
                         fmt::format("the levels of {} must run 1, 2, 3, ... without gaps or repeats; found level {} "
                                     "where {} belongs",
                                     Quote(id), sorted[i].first, i + 1));
            }
        }
    }
}

void ImportCurrencies(const BalanceSheetImporter::Tabs& tabs, Meta::BalanceTables& tables)
{
    Tab tab("Currencies", RequireTab(tabs, "Currencies"));
    std::set<std::string> seen;
    // Row 0 holds the headings, so reading starts at row 1. A tab with only its heading row passes
    // this loop without a check.
    for (int r = 1; r < tab.RowCount(); ++r)
    {
        std::string id = tab.OneOf(r, 0, "currency", kSavedCurrencies);
        CheckUnique(tab, seen, r, 0, id, "currency");
        (void)tab.Int(r, 1, "default amount", 0);
        (void)tab.Int(r, 2, "restoration delay", 0);
        (void)tab.Int(r, 3, "restoration amount", 0);
        // Caps follow the four fixed columns in pairs, so a row of 8 cells has two caps and a row
        // of 7 has a kind without its amount. The reads above have already failed for a row
        // shorter than 4, so the difference is not negative.
        const int cells = static_cast<int>(tab.Rows()[static_cast<size_t>(r)].size());
        if ((cells - 4) % 2 != 0)
        {
            tab.Fail(r, cells - 1, "caps come in pairs of kind and amount; this cap has no amount");
        }
        for (int c = 4; c + 1 < cells; c += 2)
        {
            (void)tab.OneOf(r, c, "cap kind", std::array<std::string_view, 2>{"soft", "hard"});
            (void)tab.Int(r, c + 1, "cap amount", 0);
        }
    }
    // The table is built after the cells have been checked. That order matters for the messages:
    // the checks can name a row and column, while a failure in the table's own parse can name only
    // the tab.
    tables.Currencies = std::make_shared<Meta::CurrencyConfig>();
    RunTableParse(tab.Name(), [&] { tables.Currencies->Parse(tab.Name(), tab.Rows()); });
}

void ImportBaseStats(const BalanceSheetImporter::Tabs& tabs, Meta::BalanceTables& tables)
{
    // This tab has no heading row. Each row is one setting, found by its position and with its
    // value in column 1, so inserting or moving a row changes what the values mean.
    Tab stats("Base Stats", RequireTab(tabs, "Base Stats"));
    (void)stats.Decimal(0, 1, "player base hp", 0.0f, false);
    (void)stats.Decimal(1, 1, "main gear step duration", 0.0f, false);
    (void)stats.Int(2, 1, "cell unlock price", 0);
    (void)stats.Int(3, 1, "talent upgrade price", 0);
    // More prices may follow in the same row, and the list ends at the first empty cell or at the
    // end of the row. Has must stand first in the condition, because it proves that the cell
    // exists before it is indexed.
    for (int c = 2; stats.Has(3, c) && !stats.Rows()[3][static_cast<size_t>(c)].empty(); ++c)
    {
        (void)stats.Int(3, c, "talent upgrade price", 0);
    }
    (void)stats.Int(4, 1, "rv gear level min", 1);
    (void)stats.Int(5, 1, "rv gear wave min", 1);
    (void)stats.Int(6, 1, "rv gear wave cap", 0);
    float chance = stats.Decimal(7, 1, "rv gear chance", 0.0f);
    // Decimal knows only a lower bound, so the upper one is tested here. Both ends are allowed: 0
    // and 1 pass, 1.5 fails.
    if (chance > 1.0f)
    {
        stats.Fail(7, 1, "rv gear chance must lie between 0 and 1");
    }
    (void)stats.Int(8, 1, "game over x2 level unlock", 1);
    (void)stats.Int(9, 1, "talents level unlock", 1);

    Tab reroll("Reroll", RequireTab(tabs, "Reroll"));
    (void)reroll.Int(0, 1, "reroll price", 0);
    for (int c = 2; reroll.Has(0, c) && !reroll.Rows()[0][static_cast<size_t>(c)].empty(); ++c)
    {
        (void)reroll.Int(0, c, "reroll price", 0);
    }
    (void)reroll.Int(1, 1, "rv rerolls per wave", 0);

    // Both tabs fill the same BaseStats object, one Parse call each, so it is created once, before
    // either call.
    tables.Stats = std::make_shared<Meta::BaseStats>();
    RunTableParse(stats.Name(), [&] { tables.Stats->Parse(stats.Name(), stats.Rows()); });
    RunTableParse(reroll.Name(), [&] { tables.Stats->Parse(reroll.Name(), reroll.Rows()); });
}

void ImportGears(const BalanceSheetImporter::Tabs& tabs, Meta::BalanceTables& tables)
{
    // Forms come before gears, both in the checks and in the parsing below, because each gear row
    // has to name one of the forms in formIds.
    Tab forms("Gear Form", RequireTab(tabs, "Gear Form"));
    std::set<std::string> formIds;
    for (int r = 1; r < forms.RowCount(); ++r)
    {
        std::string id = forms.Text(r, 0, "form id");
        CheckUnique(forms, formIds, r, 0, id, "form");
        const std::string& shape = forms.Cell(r, 1, "shape");
        std::vector<Engine::Vector2Int> coords;
        try
        {
            // The coordinates serve only this check and are then dropped; the table parses the
            // shape again for itself. Catching the exception here allows the error to point at the
            // cell.
            coords = Hollin::Utils::ParseHelper::ParseLocalCoords(shape);
        }
        catch (const std::exception&)
        {
            forms.Fail(r, 1, fmt::format("shape {} is not a mask of integers, one line per row", Quote(shape)));
        }
        if (coords.empty())
        {
            forms.Fail(r, 1, "the shape covers no cell");
        }
    }
    // A gear row with an unknown form is caught further down, but this form is needed whether or
    // not a row mentions it, so its absence has to be tested on its own.
    if (!formIds.contains(std::string(Meta::GearForm::SingleId)))
    {
        forms.Fail(-1, 0, "the main gear's form \"Single\" is missing");
    }

    Tab gears("Gears", RequireTab(tabs, "Gears"));
    std::map<std::string, std::vector<std::pair<int, int>>> levelsById;
    // A merge turns a gear into the next level of the same id and shape, up to level 4.
    std::map<std::string, std::pair<std::string, std::string>> kindById;
    for (int r = 1; r < gears.RowCount(); ++r)
    {
        std::string id = gears.Text(r, 0, "gear id");
        int level = gears.Int(r, 1, "level", 1);
        std::string form = gears.OneOf(r, 2, "gear form", formIds);
        (void)gears.Int(r, 3, "shop price", 0);
        (void)gears.Decimal(r, 4, "shop weight", 0.0f, false);
        (void)gears.Decimal(r, 5, "rotations to reward", 0.0f, false);
        std::string reward = gears.OneOf(r, 6, "reward type", Ids<Meta::GameplayRewardType>());
        (void)gears.Decimal(r, 7, "reward amount", 0.0f);
        // try_emplace stores the form and reward type for the first row of an id and leaves them
        // untouched after that, so kind refers to what the first row said. If a gear pays metal in
        // its first row and wood in a later one, the later row fails at column 6.
        auto [kind, added] = kindById.try_emplace(id, form, reward);
        if (!added && kind->second.first != form)
        {
            gears.Fail(r, 2,
                       fmt::format("gear {} has form {} here and {} in its first row; merges keep the shape", Quote(id),
                                   form, kind->second.first));
        }
        if (!added && kind->second.second != reward)
        {
            gears.Fail(
                r, 6,
                fmt::format("gear {} pays {} here and {} in its first row", Quote(id), reward, kind->second.second));
        }
        levelsById[id].emplace_back(level, r);
    }
    CheckContiguousLevels(gears, levelsById, 1);
    // The levels are known to run from 1 without gaps at this point, so the number of rows equals
    // the highest level. Three rows mean that the gear ends at level 3 and fails; more than four
    // are accepted. The error points at the last row of that gear in the sheet.
    for (const auto& [id, levels] : levelsById)
    {
        if (levels.size() < static_cast<size_t>(kMaxGearLevel))
        {
            gears.Fail(levels.back().second, 1,
                       fmt::format("gear {} stops at level {}; merges reach level {}", Quote(id), levels.size(),
                                   kMaxGearLevel));
        }
    }

    tables.Gears = std::make_shared<Meta::GearsMeta>();
    RunTableParse(forms.Name(), [&] { tables.Gears->Parse(forms.Name(), forms.Rows()); });
    RunTableParse(gears.Name(), [&] { tables.Gears->Parse(gears.Name(), gears.Rows()); });

    for (const auto& [form, reward] : kTutorialGears)
    {
        // Form, level and reward type must meet in one and the same gear. A level-1 V2 gear paying
        // wood does not serve the pair of V2 and metal, even if some other gear pays metal.
        bool found = std::ranges::any_of(
            tables.Gears->Configs(), [&](const Meta::GearConfig& config)
            { return config.Form().Id() == form && config.Level == 1 && config.Reward.Type == reward; });
        if (!found)
        {
            gears.Fail(-1, -1,
                       fmt::format("the first-launch tutorial needs a level-1 {} gear paying {}", form, reward));
        }
    }
}

void ImportGearShopSlots(const BalanceSheetImporter::Tabs& tabs, Meta::BalanceTables& tables)
{
    Tab slots("Gear Shop Slots", RequireTab(tabs, "Gear Shop Slots"));
    // The first two rows are passed over as headings. Below them each slot takes two columns,
    // reward type and weight, so slot 1 stands in columns 2 and 3.
    for (int r = 2; r < slots.RowCount(); ++r)
    {
        const auto& row = slots.Rows()[static_cast<size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size()); c += 2)
        {
            // Slots may list different numbers of rewards. A blank type cell ends nothing: it
            // skips this pair, and the slots further right are still read.
            if (NumberParsing::TrimBlanks(row[static_cast<size_t>(c)]).empty())
            {
                continue;
            }
            (void)slots.OneOf(r, c, "reward type", Ids<Meta::GameplayRewardType>());
            // No weight cell means 1 and an empty one 0, both on purpose; a cell with text must read.
            if (slots.Has(r, c + 1) && !row[static_cast<size_t>(c + 1)].empty())
            {
                (void)slots.Decimal(r, c + 1, "weight", 0.0f);
            }
        }
    }
    tables.GearShopSlots = std::make_shared<Meta::GearShopSlotStats>();
    RunTableParse(slots.Name(), [&] { tables.GearShopSlots->Parse(slots.Name(), slots.Rows()); });
    // Slots are looked up by their Index and not by their place in the list, and 0, 1 and 2 must
    // be there. Each also needs a weight above 0, or there would be nothing to draw from it. The
    // error points at the slot's type column, column 4 for slot 2.
    for (int index = 0; index < kOfferSlots; ++index)
    {
        auto slot = std::ranges::find(tables.GearShopSlots->Slots(), index, &Meta::GearShopSlot::Index);
        if (slot == tables.GearShopSlots->Slots().end())
        {
            slots.Fail(-1, 2 * index, fmt::format("the offer row needs slot {}", index));
        }
        if (std::ranges::none_of(slot->Rewards(), [](const Meta::WeightableReward& r) { return r.Weight() > 0.0f; }))
        {
            slots.Fail(-1, 2 * index, fmt::format("slot {} has no reward type with a weight above 0", index));
        }
    }
}

// The seven stats stand side by side in both unit tabs, and only the first column differs: 3 for
// player units, after id, level and shop price, and 1 for enemies, after the id. Damage is
// therefore column 4 or column 2. Damage and aoe range may be 0, whereas speed, cooldown, attack
// range and scale must be above it.
void CheckStats(const Tab& tab, int r, int healthColumn)
{
    (void)tab.Int(r, healthColumn, "health", 1);
    (void)tab.Decimal(r, healthColumn + 1, "damage", 0.0f);
    (void)tab.Decimal(r, healthColumn + 2, "move speed", 0.0f, false);
    (void)tab.Decimal(r, healthColumn + 3, "attack cooldown", 0.0f, false);
    (void)tab.Decimal(r, healthColumn + 4, "attack range", 0.0f, false);
    (void)tab.Decimal(r, healthColumn + 5, "aoe range", 0.0f);
    (void)tab.Decimal(r, healthColumn + 6, "scale", 0.0f, false);
}

bool IsBlankRow(const ValueRow& row)
{
    // Only the first cell decides, so a row without an id counts as blank whatever stands further
    // right. The size test must come first, because row[0] needs an element.
    return row.empty() || NumberParsing::TrimBlanks(row[0]).empty();
}

// Prices and rewards whose cards and unlocks name real player units.
void CheckUnitProducts(const Tab& tab, int r, int c, const ProductList& products, bool allowEmptyCardId)
{
    // The kind of a product is found by trying one cast after another, and a product that fits
    // none of them ends in the error at the bottom. A new kind of product therefore needs its own
    // branch here before a sheet can use it.
    for (const auto& product : products)
    {
        if (auto cards = std::dynamic_pointer_cast<Hollin::Economy::UnitCards>(product))
        {
            // The flag decides about cards that name no unit: upgrade prices may have them, level
            // rewards may not. An id that is given must be a known player unit in both cases.
            if (cards->Id().empty() ? !allowEmptyCardId : !Contains(Ids<Meta::UnitId::Player>(), cards->Id()))
            {
                tab.Fail(r, c, fmt::format("unit cards name an unknown player unit {}", Quote(cards->Id())));
            }
            if (cards->Amount() <= 0)
            {
                tab.Fail(r, c, "unit cards must be at least 1");
            }
        }
        else if (std::dynamic_pointer_cast<Hollin::Economy::UnitUnlock>(product))
        {
            if (!Contains(Ids<Meta::UnitId::Player>(), product->Id()))
            {
                tab.Fail(r, c, fmt::format("unit unlock names an unknown player unit {}", Quote(product->Id())));
            }
        }
        else if (std::dynamic_pointer_cast<Hollin::Economy::RandUnitCards>(product))
        {
            if (product->Amount() <= 0)
            {
                tab.Fail(r, c, "random unit cards must be at least 1");
            }
        }
        else if (std::dynamic_pointer_cast<Hollin::Economy::EconomyCurrency>(product))
        {
            if (!Contains(kSavedCurrencies, product->Id()))
            {
                tab.Fail(r, c,
                         fmt::format("{} is an in-level currency; prices and rewards here are in soft or hard",
                                     Quote(product->Id())));
            }
            // A currency amount of 0 passes, unlike a card amount, which must be at least 1.
            if (product->Amount() < 0)
            {
                tab.Fail(r, c, "amounts must not be negative");
            }
        }
        else
        {
            tab.Fail(r, c, fmt::format("{} cannot be collected or paid by the game", Quote(product->Id())));
        }
    }
}

void ImportUnits(const BalanceSheetImporter::Tabs& tabs, Meta::BalanceTables& tables)
{
    Tab players("Player Units", RequireTab(tabs, "Player Units"));
    std::map<std::string, std::vector<std::pair<int, int>>> levelsById;
    for (int r = 1; r < players.RowCount(); ++r)
    {
        // Blank rows are allowed in this tab and are left out before a cell is read, because an
        // empty id would fail in OneOf.
        if (IsBlankRow(players.Rows()[static_cast<size_t>(r)]))
        {
            continue;
        }
        std::string id = players.OneOf(r, 0, "player unit", Ids<Meta::UnitId::Player>());
        int level = players.Int(r, 1, "level", 1);
        ProductList shopPrice = players.Economy(r, 2, "shop price");
        for (const auto& product : shopPrice)
        {
            // The shop price accepts just the currencies of a level, in amounts above 0. The
            // upgrade price in column 10 follows the opposite rule, so soft is refused here and
            // accepted there, and metal the other way round.
            if (!std::dynamic_pointer_cast<Hollin::Economy::EconomyCurrency>(product) ||
                !Contains(kLevelCurrencies, product->Id()) || product->Amount() <= 0)
            {
                players.Fail(
                    r, 2, fmt::format("the shop price is paid in positive amounts of {}", JoinIds(kLevelCurrencies)));
            }
        }
        CheckStats(players, r, 3);
        CheckUnitProducts(players, r, 10, players.Economy(r, 10, "upgrade price"), true);
        levelsById[id].emplace_back(level, r);
    }
    CheckContiguousLevels(players, levelsById, 1);
    // The check before this one looks only at ids that have rows. This loop finds a known unit
    // that has no row at all.
    for (std::string_view id : Ids<Meta::UnitId::Player>())
    {
        if (!levelsById.contains(std::string(id)))
        {
            players.Fail(-1, 0, fmt::format("player unit {} is missing", Quote(id)));
        }
    }

    Tab enemies("Enemy Units", RequireTab(tabs, "Enemy Units"));
    std::set<std::string> enemyIds;
    for (int r = 1; r < enemies.RowCount(); ++r)
    {
        if (IsBlankRow(enemies.Rows()[static_cast<size_t>(r)]))
        {
            continue;
        }
        std::string id = enemies.OneOf(r, 0, "enemy unit", Ids<Meta::UnitId::Enemy>());
        // Enemies have no levels, so a second row with the same id is a mistake, while a player
        // unit repeats its id once for each level.
        CheckUnique(enemies, enemyIds, r, 0, id, "enemy unit");
        CheckStats(enemies, r, 1);
    }
    for (std::string_view id : Ids<Meta::UnitId::Enemy>())
    {
        if (!enemyIds.contains(std::string(id)))
        {
            enemies.Fail(-1, 0, fmt::format("enemy unit {} is missing", Quote(id)));
        }
    }

    Tab general("Player Units General", RequireTab(tabs, "Player Units General"));
    std::set<std::string> generalIds;
    for (int r = 1; r < general.RowCount(); ++r)
    {
        std::string id = general.Text(r, 0, "player unit");
        // At this point levelsById holds exactly the known player units, since unknown ids and
        // missing ones have both been refused. The loop after this one tests the other direction,
        // so that each unit ends up with exactly one row in this tab.
        if (!levelsById.contains(id))
        {
            general.Fail(r, 0, fmt::format("unit {} is not in the Player Units tab", Quote(id)));
        }
        CheckUnique(general, generalIds, r, 0, id, "player unit");
        // The flag is compared without outer blanks and in lower case, so "TRUE" and "True" are
        // accepted. Adding 32 turns an ASCII capital into its small letter ('T' is 84, 't' is
        // 116), and other characters stay as they are, whatever the locale.
        std::string flag(NumberParsing::TrimBlanks(general.Cell(r, 1, "unlocked")));
        std::ranges::transform(flag, flag.begin(),
                               [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; });
        if (flag != "true" && flag != "false")
        {
            general.Fail(r, 1,
                         fmt::format("unlocked {} is neither true nor false", Quote(general.Cell(r, 1, "unlocked"))));
        }
        (void)general.Text(r, 2, "name");
        (void)general.Cell(r, 3, "description");
    }
    for (const auto& [id, levels] : levelsById)
    {
        if (!generalIds.contains(id))
        {
            general.Fail(-1, 0, fmt::format("player unit {} has no row (name, start unlock)", Quote(id)));
        }
    }

    // The three tabs fill one UnitsMeta, the player units before the general rows that refer to
    // them.
    tables.Units = std::make_shared<Meta::UnitsMeta>();
    RunTableParse(players.Name(), [&] { tables.Units->Parse(players.Name(), players.Rows()); });
    RunTableParse(enemies.Name(), [&] { tables.Units->Parse(enemies.Name(), enemies.Rows()); });
    RunTableParse(general.Name(), [&] { tables.Units->Parse(general.Name(), general.Rows()); });
}

template <class TEnum> void CheckEnum(const Tab& tab, int r, int c, std::string_view label)
{
    const std::string& cell = tab.Cell(r, c, label);
    TEnum value{};
    // Text that parses is still refused unless it stands for one single value. The parsed value is
    // dropped, but a caller may parse the same cell again afterwards without expecting a failure,
    // as ImportTalents does with the value type.
    if (!Hollin::Utils::EnumHelper::TryParse(cell, value) || !Hollin::Utils::EnumHelper::IsSingle(value))
    {
        std::vector<std::string> names = Hollin::Utils::EnumHelper::GetStringValues<TEnum>();
        tab.Fail(r, c, fmt::format("unknown {} {} (known: {})", label, Quote(cell), JoinIds(names)));
    }
}

void ImportTalents(const BalanceSheetImporter::Tabs& tabs, Meta::BalanceTables& tables)
{
    Tab talents("Talents", RequireTab(tabs, "Talents"));
    std::map<std::string, std::vector<std::pair<int, int>>> levelsById;
    for (int r = 1; r < talents.RowCount(); ++r)
    {
        std::string id = talents.OneOf(r, 0, "talent", Ids<Meta::TalentId>());
        int level = talents.Int(r, 1, "level", 1);
        (void)talents.Text(r, 2, "name");
        CheckEnum<Meta::TalentRarity>(talents, r, 3, "rarity");
        // The bound is the lowest finite float, so each finite number passes, negative ones
        // included. Whether a negative value is allowed depends on the value type, which is read
        // from the next column and judged after that.
        float value = talents.Decimal(r, 4, "value", -std::numeric_limits<float>::max());
        CheckEnum<Meta::TalentValueType>(talents, r, 5, "value type");
        // What a negative percentage means is not settled, so none are shipped.
        if (Hollin::Utils::EnumHelper::Parse<Meta::TalentValueType>(talents.Cell(r, 5, "value type")) ==
                Meta::TalentValueType::Percent &&
            value < 0.0f)
        {
            talents.Fail(r, 4, "a Percent value must not be negative; use a Value row for multipliers below 1");
        }
        (void)talents.Decimal(r, 6, "weight", 0.0f, false);
        levelsById[id].emplace_back(level, r);
    }
    CheckContiguousLevels(talents, levelsById, 1);
    // Every talent is looked up when a level starts; a missing one would stop every level.
    for (std::string_view id : Ids<Meta::TalentId>())
    {
        if (!levelsById.contains(std::string(id)))
        {
            talents.Fail(-1, 0, fmt::format("talent {} is missing", Quote(id)));
        }
    }
    tables.Talents = std::make_shared<Meta::TalentsMeta>();
    RunTableParse(talents.Name(), [&] { tables.Talents->Parse(talents.Name(), talents.Rows()); });
}

void ImportTutorials(const BalanceSheetImporter::Tabs& tabs, Meta::BalanceTables& tables)
{
    Tab highlights("Tutorial Highlights", RequireTab(tabs, "Tutorial Highlights"));
    // Highlights are turned into tags here and handed over through SetHighlights. Of the two
    // tutorial tabs, only the texts go through the table's Parse.
    std::vector<Meta::DescriptionColorHighlight> tags;
    std::set<std::string> names;
    for (int r = 1; r < highlights.RowCount(); ++r)
    {
        std::string name = highlights.Text(r, 0, "tag");
        CheckUnique(highlights, names, r, 0, name, "tag");
        std::array<float, 4> channels{};
        for (int c = 0; c < 4; ++c)
        {
            // The channels stand in columns 1 to 4, after the tag name. Decimal enforces the lower
            // end of 0 and the test below the upper end of 1.
            channels[static_cast<size_t>(c)] = highlights.Decimal(r, c + 1, "colour channel", 0.0f);
            if (channels[static_cast<size_t>(c)] > 1.0f)
            {
                highlights.Fail(r, c + 1, "colour channels lie between 0 and 1");
            }
        }
        tags.emplace_back(name, Engine::Color(channels[0], channels[1], channels[2], channels[3]));
    }

    Tab texts("Tutorial Texts", RequireTab(tabs, "Tutorial Texts"));
    std::set<std::string> steps;
    for (int r = 1; r < texts.RowCount(); ++r)
    {
        std::string id = texts.OneOf(r, 0, "tutorial", kTutorialIds);
        int step = texts.Int(r, 1, "step", 1);
        // The key joins tutorial and step, so step 1 may occur in two tutorials but only once in
        // each. Only repeats are refused; the steps need not follow one another without gaps.
        CheckUnique(texts, steps, r, 1, fmt::format("{} {}", id, step), "step");
        (void)texts.Text(r, 3, "message");
        (void)texts.OneOf(r, 4, "popup position", Ids<Meta::TutorialPopupPositionId>());
        (void)texts.OneOf(r, 5, "emotion", Ids<Meta::TutorialPopupEmotionId>());
    }

    tables.Tutorials = std::make_shared<Meta::TutorialsMeta>();
    tables.Tutorials->SetHighlights(std::move(tags));
    RunTableParse(texts.Name(), [&] { tables.Tutorials->Parse(texts.Name(), texts.Rows()); });
}

void CheckGrid(const Tab& tab, int r, int c, bool firstLevel)
{
    // The text is checked line by line before it is parsed, because those errors can name the line
    // and the piece at fault. The parsed board is needed only for the rules about the main gear
    // and the cells around it.
    const std::string& text = tab.Cell(r, c, "grid");
    std::vector<std::string_view> lines;
    // Empty lines are kept, also the one after a final line feed: "1 5" followed by a line feed
    // gives two lines, and the second is refused below as empty. The lines are views into the
    // cell, which stays in place in the tab.
    for (size_t start = 0;;)
    {
        size_t end = text.find('\n', start);
        lines.push_back(
            std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
        {
            break;
        }
        start = end + 1;
    }
    size_t width = 0;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        size_t pieces = 0;
        std::string_view line = lines[i];
        // Commas and spaces both separate pieces and may follow one another, so "1, 5,1" has
        // three. Here p moves to the start of a piece and q to its end, or to the end of the line.
        for (size_t p = 0; p < line.size();)
        {
            if (line[p] == ',' || line[p] == ' ')
            {
                ++p;
                continue;
            }
            size_t q = line.find_first_of(", ", p);
            q = q == std::string_view::npos ? line.size() : q;
            std::string_view piece = line.substr(p, q - p);
            int32_t flags = 0;
            // A cell is a sum of four flags, so 15, from 1 + 2 + 4 + 8, is the largest value. 5 is
            // an unlocked main gear; 16 would need a fifth flag and is refused.
            if (NumberParsing::TryParseInt32(piece, flags) != NumberParsing::Result::Ok || flags < 0 || flags > 15)
            {
                tab.Fail(r, c,
                         fmt::format("grid line {}: {} is not a cell (a sum of 1 unlocked, 2 money lock, "
                                     "4 main gear, 8 tutorial block)",
                                     i + 1, Quote(piece)));
            }
            ++pieces;
            p = q;
        }
        if (pieces == 0)
        {
            tab.Fail(r, c, fmt::format("grid line {} is empty (a line feed at the end leaves the board short)", i + 1));
        }
        if (i > 0 && pieces != width)
        {
            tab.Fail(r, c, fmt::format("grid line {} has {} cells where line 1 has {}", i + 1, pieces, width));
        }
        width = pieces;
    }

    std::vector<Meta::CellData> cells = Meta::CellDataParser::ParseCustomGrid(text);
    const Engine::Vector2Int size = Meta::CellDataParser::CalculateGridSize(cells);
    // The pointer goes into the vector of cells, so the vector must not change while it is used.
    // Exactly one cell may carry the main-gear flag, and it must be unlocked as well: 4 alone
    // fails, 5 passes.
    const Meta::CellData* mainGear = nullptr;
    for (const auto& cell : cells)
    {
        if (Meta::HasFlag(cell.Flags(), Meta::CellFlags::MainGear))
        {
            if (mainGear)
            {
                tab.Fail(r, c, "the grid has more than one main-gear cell");
            }
            mainGear = &cell;
        }
    }
    if (!mainGear)
    {
        tab.Fail(r, c, "the grid has no main-gear cell (4 + 1 unlocked = 5)");
    }
    if (!Meta::HasFlag(mainGear->Flags(), Meta::CellFlags::Unlocked))
    {
        tab.Fail(r, c, "the main-gear cell must be unlocked (5)");
    }
    if (firstLevel)
    {
        // The first-launch tutorial places its gears on these cells around the main gear.
        const Engine::Vector2Int g = mainGear->Coord();
        // Five cells are tested, as the main gear's own place is skipped. With the gear at (2, 1)
        // they are (1, 1) and (3, 1) on its row and (1, 2), (2, 2) and (3, 2) on the next.
        for (int dy = 0; dy <= 1; ++dy)
        {
            for (int dx = -1; dx <= 1; ++dx)
            {
                Engine::Vector2Int at(g.x + dx, g.y + dy);
                if (at == g)
                {
                    continue;
                }
                auto cell = std::ranges::find_if(cells, [&](const Meta::CellData& d) { return d.Coord() == at; });
                // The flags must equal Unlocked and not merely contain it, so an unlocked cell
                // with a tutorial block, 1 + 8 = 9, is refused here.
                if (at.x < 0 || at.x >= size.x || at.y >= size.y || cell == cells.end() ||
                    cell->Flags() != Meta::CellFlags::Unlocked)
                {
                    tab.Fail(r, c,
                             fmt::format("the first level needs plain unlocked cells from one left to one right "
                                         "of the main gear, on its row and the row above; ({}, {}) is not",
                                         at.x, at.y));
                }
            }
        }
    }
}

void CheckEnemies(const Tab& tab, int r, int c, const std::set<std::string>& enemyIds)
{
    const std::string& text = tab.Cell(r, c, "enemies");
    // An empty cell is accepted as a wave that lists no enemies.
    if (NumberParsing::TrimBlanks(text).empty())
    {
        return;
    }
    nlohmann::ordered_json root;
    try
    {
        // This cell must be strict JSON as it stands, unlike the economy cells, which pass through
        // FixJson before they are parsed.
        root = nlohmann::ordered_json::parse(text);
    }
    catch (const std::exception& e)
    {
        tab.Fail(r, c, fmt::format("enemies {} are not a JSON object: {}", Quote(text), e.what()));
    }
    if (!root.is_object())
    {
        tab.Fail(r, c, fmt::format("enemies {} are not a JSON object {{\"enemy-id\": count}}", Quote(text)));
    }
    std::set<std::string> seen;
    for (const auto& [id, count] : root.items())
    {
        if (!enemyIds.contains(id))
        {
            tab.Fail(r, c, fmt::format("unknown enemy unit {}", Quote(id)));
        }
        if (!seen.insert(id).second)
        {
            tab.Fail(r, c, fmt::format("enemy unit {} is listed twice", Quote(id)));
        }
        // The type is tested first, so a fraction or a text does not reach get. Reading 64 bits
        // lets a count like 5000000000 fail at the limit instead of being cut to 32 bits. Counts
        // from 1 to 1000 pass, and 2.0 is refused because JSON reads it as a decimal.
        if (!count.is_number_integer() || count.get<int64_t>() < 1 || count.get<int64_t>() > 1000)
        {
            tab.Fail(r, c, fmt::format("the count of {} must be a whole number from 1", Quote(id)));
        }
    }
}

void ImportLevels(const BalanceSheetImporter::Tabs& tabs, Meta::BalanceTables& tables)
{
    Tab tab("Levels", RequireTab(tabs, "Levels"));
    std::set<std::string> formIds;
    // The valid ids come from the tables and not from the sheets, so ImportGears and ImportUnits
    // must have run. The offer slots used further down need ImportGearShopSlots in the same way.
    for (const auto& form : tables.Gears->Forms())
    {
        formIds.insert(form->Id());
    }
    std::set<std::string> enemyIds;
    for (const auto& enemy : tables.Units->EnemyUnits())
    {
        enemyIds.insert(enemy.Id);
    }
    if (tab.RowCount() == 0)
    {
        tab.Fail(-1, -1, "the sheet holds no level");
    }
    // The walk over the levels begins at row 0, so the first block's heading has to stand right
    // there. The test for an empty sheet comes before this one because Rows()[0] needs a row.
    if (tab.Rows()[0].empty() || tab.Rows()[0][0] != Meta::LevelsMetaParser::LevelNumberHeader)
    {
        tab.Fail(0, 0, "the sheet must start with a \"Level Number\" header row");
    }

    Meta::LevelList levels;
    int expectedNumber = 1;
    for (int start = 0; start < tab.RowCount();)
    {
        // One pass handles one block, and row k of the block is row start + k of the sheet: values
        // at start + 1, wave headings at start + 2, waves from start + 3. A first level with two
        // waves has 5 rows, so the next block starts at row 5. Refusing short blocks also ensures
        // that start moves on.
        auto block = Meta::LevelsMetaParser::SelectLevelRange(static_cast<size_t>(start), tab.Rows());
        const int valuesRow = start + 1;
        if (block.size() < 3)
        {
            tab.Fail(start, -1, "a level block is a header row, a values row, a wave header row and its waves");
        }
        const auto& headers = block[0];
        // Only the grid is found through its heading. The other values of the level are read from
        // fixed columns, so those must keep their places.
        auto gridColumn = std::ranges::find(headers, Meta::CellDataParser::CustomGridHeader);
        if (gridColumn == headers.end())
        {
            tab.Fail(start, -1, "the level has no \"Custom Grid\" column");
        }
        int number = tab.Int(valuesRow, 0, "level number");
        // The order of the rows counts here, unlike for the levels of gears, units and talents,
        // which may be listed in any order.
        if (number != expectedNumber)
        {
            tab.Fail(valuesRow, 0,
                     fmt::format("levels are numbered 1, 2, 3, ... in order; {} stands where {} belongs", number,
                                 expectedNumber));
        }
        const bool firstLevel = number == 1;
        CheckGrid(tab, valuesRow, static_cast<int>(gridColumn - headers.begin()), firstLevel);
        (void)tab.Int(valuesRow, 2, "start money", 0);
        CheckUnitProducts(tab, valuesRow, 3, tab.Economy(valuesRow, 3, "win rewards"), false);
        CheckUnitProducts(tab, valuesRow, 4, tab.Economy(valuesRow, 4, "lose rewards"), false);
        auto forms = Hollin::Utils::ParseHelper::ParseStringList(tab.Cell(valuesRow, 5, "allowed forms"));
        for (const auto& form : forms)
        {
            if (!formIds.contains(form))
            {
                tab.Fail(valuesRow, 5, fmt::format("unknown gear form {}", Quote(form)));
            }
        }
        auto rewards = Hollin::Utils::ParseHelper::ParseStringList(tab.Cell(valuesRow, 6, "allowed rewards"));
        for (const auto& reward : rewards)
        {
            if (!Contains(Ids<Meta::GameplayRewardType>(), reward))
            {
                tab.Fail(valuesRow, 6, fmt::format("unknown reward type {}", Quote(reward)));
            }
            // The offer draws a level-1 gear of an allowed form for each allowed reward type.
            bool offered = std::ranges::any_of(
                tables.Gears->Configs(), [&](const Meta::GearConfig& g)
                { return g.Level == 1 && g.Reward.Type == reward && Contains(forms, g.Form().Id()); });
            if (!offered)
            {
                tab.Fail(valuesRow, 6, fmt::format("no level-1 gear of an allowed form pays {}", Quote(reward)));
            }
        }
        for (const auto& slot : tables.GearShopSlots->Slots())
        {
            // Each slot needs a reward type that both has a weight above 0 and is allowed in this
            // level. If a slot offers only wood and the level allows only metal, there is nothing
            // to draw and the level is refused.
            bool drawable = std::ranges::any_of(slot.Rewards(), [&](const Meta::WeightableReward& w)
                                                { return w.Weight() > 0.0f && Contains(rewards, w.RewardType()); });
            if (!drawable)
            {
                tab.Fail(valuesRow, 6, fmt::format("offer slot {} has no reward type this level allows", slot.Index));
            }
        }
        if (firstLevel)
        {
            for (const auto& [form, reward] : kTutorialGears)
            {
                // ImportGears has made sure that these gears exist; here level 1 must also allow
                // them. The error points at column 5 when the form is missing, and at column 6
                // when only the reward type is.
                if (!Contains(forms, form) || !Contains(rewards, reward))
                {
                    tab.Fail(
                        valuesRow, Contains(forms, form) ? 6 : 5,
                        fmt::format("the first-launch tutorial needs form {} and reward {} in level 1", form, reward));
                }
            }
        }
        (void)tab.OneOf(valuesRow, 7, "arena skin", Ids<Meta::ArenaSkinId>());

        // Three rows of the block are not waves: the headings, the values and the wave headings. A
        // block of exactly 3 rows passes the size check further up and is refused here with 0
        // waves.
        const int waveCount = static_cast<int>(block.size()) - 3;
        if (waveCount < 1)
        {
            tab.Fail(start + 2, -1, "the level has no wave (a wave header row and one row per wave follow the values)");
        }
        if (firstLevel && waveCount < 2)
        {
            tab.Fail(start + 3, -1, "the first-launch tutorial needs at least two waves in level 1");
        }
        for (int w = 0; w < waveCount; ++w)
        {
            const int r = start + 3 + w;
            if (IsBlankRow(tab.Rows()[static_cast<size_t>(r)]))
            {
                tab.Fail(r, -1, "a blank row inside a level block would be read as a wave");
            }
            int waveNumber = tab.Int(r, 0, "wave number");
            if (waveNumber != w + 1)
            {
                tab.Fail(r, 0,
                         fmt::format("waves are numbered 1, 2, 3, ...; {} stands where {} belongs", waveNumber, w + 1));
            }
            // A tower without health starts fallen and can never be destroyed: the wave could not be won.
            (void)tab.Decimal(r, 1, "enemy base health", 0.0f, false);
            CheckEnemies(tab, r, 2, enemyIds);
            (void)tab.Decimal(r, 3, "max spawn time", 0.0f);
            (void)tab.Decimal(r, 4, "start delay", 0.0f);
            (void)tab.Int(r, 5, "money reward", 0);
        }

        // Levels are parsed one at a time, each from its own block, and join the list only after
        // RunTableParse has accepted them.
        auto level = std::make_shared<Meta::LevelConfig>();
        RunTableParse(tab.Name(), [&] { level->Parse(number, block); });
        levels.push_back(std::move(level));
        ++expectedNumber;
        start += static_cast<int>(block.size());
    }
    // The finished levels are handed over as a list, since no single Parse call covers the whole
    // tab as it does for the other tables.
    tables.Levels = std::make_shared<Meta::LevelsMeta>();
    tables.Levels->SetLevels(std::move(levels));
    tables.Levels->SortLevels();
}
} // namespace

BalanceSheetImporter::Tabs BalanceSheetImporter::ReadTabs(const std::filesystem::path& sheetsDir)
{
    Tabs tabs;
    // Each name in kTabNames needs its own .tsv file, and the first missing one stops the reading.
    // What the reader throws is raised again with the tab's name, so the message tells which sheet
    // it concerns.
    for (std::string_view name : kTabNames)
    {
        std::filesystem::path path = sheetsDir / (std::string(name) + ".tsv");
        if (!std::filesystem::exists(path))
        {
            throw SheetImportError(std::string(name), -1, -1, "missing file " + path.string());
        }
        try
        {
            tabs.emplace(std::string(name), TsvReader::ReadFile(path));
        }
        catch (const std::exception& e)
        {
            throw SheetImportError(std::string(name), -1, -1, e.what());
        }
    }
    return tabs;
}

Meta::BalanceTables BalanceSheetImporter::Import(const Tabs& tabs)
{
    // ImportLevels reads the gears, offer slots and units and therefore runs after the steps that
    // fill them; the other steps do not read one another's tables. If a step throws, nothing is
    // returned, so a caller does not receive a partly filled set.
    Meta::BalanceTables tables;
    ImportCurrencies(tabs, tables);
    ImportBaseStats(tabs, tables);
    ImportGears(tabs, tables);
    ImportGearShopSlots(tabs, tables);
    ImportUnits(tabs, tables);
    ImportTalents(tabs, tables);
    ImportTutorials(tabs, tables);
    ImportLevels(tabs, tables);
    return tables;
}
} // namespace SheetImport
