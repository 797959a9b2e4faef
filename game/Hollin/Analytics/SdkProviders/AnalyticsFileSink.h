#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Hollin::Analytics
{
// Where the local SDK adapters put what they would send: one JSON object per line in
// <data folder>/analytics/<file>, also kept in memory. Nothing leaves the machine.
class AnalyticsFileSink
{
public:
    explicit AnalyticsFileSink(std::string fileName) : _fileName(std::move(fileName)) {}

    // A write that fails is reported once and the line is still kept in memory.
    void Append(const nlohmann::ordered_json& line);

    [[nodiscard]] const std::vector<nlohmann::ordered_json>& Lines() const { return _lines; }
    [[nodiscard]] const std::string& FileName() const { return _fileName; }

private:
    std::string _fileName;
    std::vector<nlohmann::ordered_json> _lines;
    bool _failureReported = false;
};
} // namespace Hollin::Analytics
