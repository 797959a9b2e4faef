#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Progress
{
// The text of a save file: the value wrapped in {"Data": ...}, two-space indent, LF, no trailing newline.
class SaveFileLayout
{
public:
    [[nodiscard]] static std::string Write(const nlohmann::ordered_json& data)
    {
        return nlohmann::ordered_json{{"Data", data}}.dump(2);
    }
    // The wrapped value, or null when the text has no "Data" member.
    [[nodiscard]] static nlohmann::ordered_json Read(const std::string& text)
    {
        auto root = nlohmann::ordered_json::parse(text);
        return root.is_object() && root.contains("Data") ? root["Data"] : nlohmann::ordered_json();
    }
};
} // namespace Progress
