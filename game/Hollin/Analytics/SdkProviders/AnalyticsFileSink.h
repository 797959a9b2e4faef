#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Hollin::Analytics
{
// Where the local SDK adapters put what they would send: one JSON object per line in
// <data folder>/analytics/<file>. Nothing leaves the machine and nothing is kept in memory: the file stays open
// and every line is flushed as it is written.
class AnalyticsFileSink
{
public:
    explicit AnalyticsFileSink(std::string fileName) : _fileName(std::move(fileName)) {}
    ~AnalyticsFileSink();
    AnalyticsFileSink(const AnalyticsFileSink&) = delete;
    AnalyticsFileSink& operator=(const AnalyticsFileSink&) = delete;

    // A write that fails is reported once; the next line tries to open the file again.
    void Append(const nlohmann::ordered_json& line);

    // Reads the lines written so far back from the file (for tests and tools; not used while playing).
    [[nodiscard]] std::vector<nlohmann::ordered_json> ReadLines() const;
    [[nodiscard]] const std::string& FileName() const { return _fileName; }
    [[nodiscard]] std::filesystem::path FilePath() const;

private:
    bool EnsureOpen();
    void Close();

    std::string _fileName;
    int _fd = -1;
    std::filesystem::path _openedPath;
    bool _failureReported = false;
};
} // namespace Hollin::Analytics
