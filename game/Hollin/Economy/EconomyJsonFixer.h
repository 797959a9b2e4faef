#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Hollin::Economy
{
// Turns the relaxed economy strings of the tables (soft:100, unitUnlock:"tank-1") into strict JSON.
class EconomyJsonFixer
{
public:
    // The two rewrites, as regular expressions; FixJson scans by hand with the same effect, since std::regex
    // has no look-behind.
    static constexpr std::string_view KeyPattern = R"((?<=(\{|\s|,))\s*([a-zA-Z0-9\-_]+)\s*:)";
    static constexpr std::string_view ValuePattern = R"((?<=:\s*)([a-zA-Z\-_]+)(?=\s*[,}]))";

    // Trims, wraps in braces unless it starts with "{", quotes bare keys, then quotes bare-word values.
    [[nodiscard]] static std::string FixJson(std::string_view text);

    // The text form of a JSON value: a number in plain decimal form, a string unchanged, anything else its JSON.
    [[nodiscard]] static std::string TextForm(const nlohmann::ordered_json& value);

private:
    [[nodiscard]] static std::string QuoteKeys(std::string_view text);
    [[nodiscard]] static std::string QuoteValues(std::string_view text);
};
} // namespace Hollin::Economy
