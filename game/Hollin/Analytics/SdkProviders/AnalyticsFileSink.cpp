#include "Hollin/Analytics/SdkProviders/AnalyticsFileSink.h"

#include <system_error>

#include "engine/Log/Log.h"
#include "engine/Storage/DataFolder.h"

namespace Hollin::Analytics
{
std::filesystem::path AnalyticsFileSink::FilePath() const
{
    return Engine::DataFolder::Root() / "analytics" / _fileName;
}

bool AnalyticsFileSink::EnsureOpen()
{
    const auto path = FilePath();
    if (_file.is_open() && _openedPath == path)
    {
        return true;
    }
    // The data folder changed (tests, the erase cheat's restart): the new folder gets its own file.
    _file.close();
    _file.clear();
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    _file.open(path, std::ios::app | std::ios::binary);
    _openedPath = path;
    return _file.is_open();
}

void AnalyticsFileSink::Append(const nlohmann::ordered_json& line)
{
    bool written = EnsureOpen();
    if (written)
    {
        _file << line.dump() << '\n';
        _file.flush();
        written = static_cast<bool>(_file);
        if (!written)
        {
            // Reopened on the next line.
            _file.close();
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
