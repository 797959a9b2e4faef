// The integer pattern formatter of timers and counters. Allowed outcomes: the text, or invalid_argument for a
// malformed pattern or a missing argument.
#include <cstdint>
#include <stdexcept>

#include "FuzzInput.h"
#include "Hollin/Utils/CompositeFormatter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Quiet();
    try
    {
        (void)Hollin::Utils::CompositeFormatter::Format(Fuzz::Text(data, size), {1, -2, 30, INT64_MIN, INT64_MAX});
    }
    catch (const std::invalid_argument&)
    {
    }
    return 0;
}
