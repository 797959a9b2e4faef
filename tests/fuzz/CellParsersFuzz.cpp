// Cells of the balance tables: numbers, pairs, ranges, lists, shape masks and custom boards. Allowed outcomes: the
// value, or the documented errors of a malformed integer cell (invalid_argument, overflow_error, out_of_range).
#include <stdexcept>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "Hollin/Utils/ParseHelper.h"
#include "Meta/CellDataParser.h"

namespace
{
template <class F> void Try(F&& parse)
{
    try
    {
        parse();
    }
    catch (const std::invalid_argument&)
    {
    }
    catch (const std::overflow_error&)
    {
    }
    catch (const std::out_of_range&)
    {
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Hollin::Utils::ParseHelper;
    Fuzz::Quiet();
    const std::string_view text = Fuzz::Text(data, size);
    (void)ParseHelper::ParseFloat(text);
    Try([&] { (void)ParseHelper::ParseInt(text); });
    Try([&] { (void)ParseHelper::ParseVector2(text); });
    Try([&] { (void)ParseHelper::ParseVector2Int(text); });
    Try([&] { (void)ParseHelper::ParseMinMaxFloat(text); });
    Try([&] { (void)ParseHelper::ParseMinMaxInt(text); });
    (void)ParseHelper::SplitMultiValue(text);
    (void)ParseHelper::ParseStringList(text);
    Try([&] { (void)ParseHelper::ParseLocalCoords(text); });
    const auto parts = ParseHelper::ParseStringList(text);
    (void)ParseHelper::ParseFloatList(parts, 0);
    Try([&] { (void)ParseHelper::ParseIntList(parts, 0); });
    Try(
        [&]
        {
            const auto cells = Meta::CellDataParser::ParseCustomGrid(text);
            (void)Meta::CellDataParser::CalculateGridSize(cells);
        });
    return 0;
}
