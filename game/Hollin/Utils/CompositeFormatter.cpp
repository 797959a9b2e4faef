/*
 * Wraps the integers as format arguments for the engine's formatter and turns a reported error
 * into an exception, so callers receive text only when formatting succeeded.
 */
#include "Hollin/Utils/CompositeFormatter.h"

#include <stdexcept>
#include <vector>

#include "engine/Format/Formatter.h"

namespace Hollin::Utils
{
std::string CompositeFormatter::Format(std::string_view pattern, std::initializer_list<int64_t> args)
{
    const std::vector<Engine::FormatArg> values(args.begin(), args.end());
    Engine::Formatter::Result result = Engine::Formatter::TryComposite(pattern, values);
    if (!result.Error.empty())
    {
        throw std::invalid_argument("Input string was not in a correct format.");
    }
    return std::move(result.Text);
}
} // namespace Hollin::Utils
