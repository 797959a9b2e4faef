// Economy strings: the price and reward cells of the tables. Allowed outcomes: a list of products, or the errors
// the parser names for a value that is not what its key needs.
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "FuzzInput.h"
#include "Hollin/Economy/EconomyParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Quiet();
    try
    {
        (void)Hollin::Economy::EconomyParser::Parse(Fuzz::Text(data, size));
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
    catch (const nlohmann::json::exception&)
    {
    }
    return 0;
}
