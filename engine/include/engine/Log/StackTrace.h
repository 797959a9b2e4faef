#pragma once

#include <string>

namespace Engine
{
// A symbolised stack trace of the calling thread, for the log and for error texts that carry one.
class StackTrace
{
public:
    // One line per frame, innermost first, starting at the caller (the log's and this class's own frames are
    // left out): "  at <function> (<file>:<line>)", or the object file where there is no line information.
    [[nodiscard]] static std::string Capture();
};
} // namespace Engine
