#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Engine
{
// The JSON text of save files: two-space indent, LF line ends, ": " after names, no trailing newline, no BOM,
// members in the order they were added, non-ASCII written as is. Files hold no type names, and none is read.
class SaveJson
{
public:
    using Json = nlohmann::ordered_json;

    // A file's text does not have the save layout (not JSON, or a top level of the wrong kind).
    class FormatError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // The text of a value; text that is not valid UTF-8 is written with replacement characters instead of failing.
    [[nodiscard]] static std::string Write(const Json& value);
    // The text of a value wrapped as {"Data": value}.
    [[nodiscard]] static std::string WriteWrapped(const Json& value);
    // The deepest nesting of arrays and objects a file may have; the saves need four levels.
    static constexpr int kMaxDepth = 64;

    // Parses a file's text (a leading BOM is skipped); throws FormatError on malformed JSON and on nesting deeper
    // than kMaxDepth.
    [[nodiscard]] static Json Parse(const std::string& text);
    // The "Data" of a wrapped file's text; nullopt when it is missing or null (the caller then starts from its
    // default). Throws FormatError when the text is malformed or its top level is not an object.
    [[nodiscard]] static std::optional<Json> ParseWrapped(const std::string& text);
};
} // namespace Engine
