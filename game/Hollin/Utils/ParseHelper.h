#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Hollin/Utils/EnumHelper.h"
#include "Hollin/Utils/MinMax/MinMax.h"
#include "engine/Log/Log.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector2Int.h"

namespace Hollin::Utils
{
// Reads the cells of the balance-table tabs. Decimals never throw (a bad cell logs and reads as 0); integers
// throw std::invalid_argument for a malformed cell and std::overflow_error outside 32 bits; a braced pair
// without ";" throws std::out_of_range.
class ParseHelper
{
public:
    // "," is read as the decimal mark; a failure logs "Parsing failed: <text>" as an error and gives 0.
    [[nodiscard]] static float ParseFloat(std::string_view str);
    // The standard integer parsing of a cell: blanks around the digits and an optional leading sign.
    [[nodiscard]] static int ParseInt(std::string_view str);

    // {x;y} of decimals; every space in the cell is removed first.
    [[nodiscard]] static Engine::Vector2 ParseVector2(std::string_view input);
    // {x;y} of integers; spaces are not removed (blanks around each part are allowed by integer parsing).
    [[nodiscard]] static Engine::Vector2Int ParseVector2Int(std::string_view input);
    [[nodiscard]] static Engine::Vector2Int ParseVector2Int(std::string_view x, std::string_view y);

    // Min and max keep the written order, also when min is the larger.
    [[nodiscard]] static MinMax<float> ParseMinMaxFloat(std::string_view s);
    [[nodiscard]] static MinMax<float> ParseMinMaxFloat(std::string_view s1, std::string_view s2);
    [[nodiscard]] static MinMax<int> ParseMinMaxInt(std::string_view s);
    [[nodiscard]] static MinMax<int> ParseMinMaxInt(std::string_view s1, std::string_view s2);

    // The parts of a braced ";" list: braces cut at the ends, nothing trimmed, empty parts kept.
    [[nodiscard]] static std::vector<std::string> SplitMultiValue(std::string_view s);

    // The cells of a row from startIndex up to the first empty cell or the end of the row.
    [[nodiscard]] static std::vector<float> ParseFloatList(std::span<const std::string> list, size_t startIndex);
    [[nodiscard]] static std::vector<int> ParseIntList(std::span<const std::string> list, size_t startIndex);

    // One cell split at ","; empty parts dropped, each part trimmed (a blank-only part stays as "").
    [[nodiscard]] static std::vector<std::string> ParseStringList(std::string_view str);

    // A shape mask: one line per row, entries "1" occupied; y counts lines up from the last line, and the
    // cells are listed last line first, left to right.
    [[nodiscard]] static std::vector<Engine::Vector2Int> ParseLocalCoords(std::string_view str);

    // An empty cell is the default (value 0); a cell naming no member logs and gives the default.
    template <DescribedEnum TEnum> [[nodiscard]] static TEnum ParseEnum(std::string_view str)
    {
        std::string_view text = NumberParsing::TrimBlanks(str);
        TEnum value{};
        if (text.empty())
        {
            return value;
        }
        if (!EnumHelper::TryParse(text, value))
        {
            // The message names the word TEnum itself, as the importers' log filters expect.
            Engine::Log::Error(std::string("Failed to parse enum: '") + std::string(text) + "' of TEnum");
            return TEnum{};
        }
        return value;
    }
};
} // namespace Hollin::Utils
