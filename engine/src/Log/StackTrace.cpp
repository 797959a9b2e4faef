#include "engine/Log/StackTrace.h"

#include <mutex>
#include <string_view>

#include <fmt/format.h>

// The unwinder and the DWARF reader come from the system's backward-cpp over libdw.
#define BACKWARD_HAS_DW 1
#include <backward.hpp>

namespace Engine
{
namespace
{
constexpr size_t kMaxFrames = 48;

bool IsOwnFrame(std::string_view function)
{
    // Demangled names may start with a return type: look at the qualified name before the parameter list.
    const std::string_view name = function.substr(0, function.find('('));
    for (const std::string_view own : {"backward::", "Engine::StackTrace::", "Engine::Log::"})
    {
        const size_t at = name.find(own);
        if (at != std::string_view::npos && (at == 0 || name[at - 1] == ' '))
        {
            return true;
        }
    }
    return false;
}
} // namespace

std::string StackTrace::Capture()
{
    // The resolver keeps the loaded debug information between calls; it is not safe to share across threads.
    static std::mutex mutex;
    static backward::TraceResolver resolver;
    std::lock_guard lock(mutex);

    backward::StackTrace trace;
    trace.load_here(kMaxFrames);
    resolver.load_stacktrace(trace);
    std::string text;
    bool callerReached = false;
    for (size_t i = 0; i < trace.size(); ++i)
    {
        backward::ResolvedTrace frame = resolver.resolve(trace[i]);
        // The symbol's full demangled name; the debug information's own name is unqualified.
        const std::string& function = frame.object_function.empty() ? frame.source.function : frame.object_function;
        if (!callerReached && IsOwnFrame(function))
        {
            continue;
        }
        callerReached = true;
        const std::string_view name = function.empty() ? std::string_view("??") : std::string_view(function);
        if (!frame.source.filename.empty() && frame.source.line > 0)
        {
            text += fmt::format("  at {} ({}:{})\n", name, frame.source.filename, frame.source.line);
        }
        else
        {
            text += fmt::format("  at {} (in {})\n", name, frame.object_filename);
        }
    }
    return text;
}
} // namespace Engine
