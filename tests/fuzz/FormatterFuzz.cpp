// The composite formatter of the texts: any pattern with arguments of every kind, and any one-value format. It
// never throws: a malformed pattern is logged and written as it stands.
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "engine/Format/Formatter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Quiet();
    const std::string_view text = Fuzz::Text(data, size);
    const std::vector<Engine::FormatArg> args{
        int64_t{-1234567}, uint64_t{18446744073709551615u}, 2.5, 3.4e38f, -0.0, true, std::string("text")};
    (void)Engine::Formatter::Composite(text, args);
    (void)Engine::Formatter::Composite(text, args, Engine::NumberFormat::SpaceGrouped());
    for (const auto& arg : args)
    {
        (void)Engine::Formatter::Value(arg, text);
    }
    return 0;
}
