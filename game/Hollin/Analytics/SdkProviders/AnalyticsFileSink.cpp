#include "Hollin/Analytics/SdkProviders/AnalyticsFileSink.h"

#include <exception>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/Log/Log.h"
#include "engine/Storage/DataFolder.h"

namespace Hollin::Analytics
{
AnalyticsFileSink::~AnalyticsFileSink()
{
    Close();
}

std::filesystem::path AnalyticsFileSink::FilePath() const
{
    return Engine::DataFolder::Root() / "analytics" / _fileName;
}

void AnalyticsFileSink::Close()
{
    if (_fd >= 0)
    {
        ::close(_fd);
        _fd = -1;
    }
}

bool AnalyticsFileSink::EnsureOpen()
{
    const auto path = FilePath();
    if (_fd >= 0 && _openedPath == path)
    {
        return true;
    }
    // The data folder changed (tests, the erase cheat's restart): the new folder gets its own file.
    Close();
    try
    {
        // No link is followed, in the folder or the file, so a planted one cannot aim the lines elsewhere.
        Engine::DataFolder::CreateFolders(path.parent_path());
        _fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    }
    catch (const std::exception&)
    {
        _fd = -1;
    }
    _openedPath = path;
    return _fd >= 0;
}

void AnalyticsFileSink::Append(const nlohmann::ordered_json& line)
{
    bool written = false;
    if (EnsureOpen())
    {
        // One unbuffered write per line: it is on disk when the call returns.
        const std::string text = line.dump() + '\n';
        written = ::write(_fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        if (!written)
        {
            // Reopened on the next line.
            Close();
        }
    }
    if (!written && !_failureReported)
    {
        _failureReported = true;
        Engine::Log::Warning("Analytics file " + FilePath().string() + " cannot be written");
    }
}

std::vector<nlohmann::ordered_json> AnalyticsFileSink::ReadLines() const
{
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(FilePath(), std::ios::binary);
    std::string text;
    while (std::getline(in, text))
    {
        if (!text.empty())
        {
            lines.push_back(nlohmann::ordered_json::parse(text, nullptr, false));
        }
    }
    return lines;
}
} // namespace Hollin::Analytics
