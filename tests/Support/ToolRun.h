#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>

namespace Testing
{
// What a build tool printed (standard output and error together) and how it exited.
struct ToolRun
{
    int ExitCode = -1;
    std::string Output;
};

// Runs one of the build's tools on an input and an output folder, as the build does.
inline ToolRun RunTool(const std::filesystem::path& tool, const std::filesystem::path& input,
                       const std::filesystem::path& output)
{
    const std::string command = "\"" + tool.string() + "\" \"" + input.string() + "\" \"" + output.string() + "\" 2>&1";
    ToolRun result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
    {
        return result;
    }
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
    {
        result.Output += buffer.data();
    }
    const int status = ::pclose(pipe);
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
} // namespace Testing
