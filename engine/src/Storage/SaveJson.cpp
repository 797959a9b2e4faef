#include "engine/Storage/SaveJson.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace Engine
{
std::string SaveJson::Write(const Json& value)
{
    return value.dump(2, ' ', false, Json::error_handler_t::replace);
}

std::string SaveJson::WriteWrapped(const Json& value)
{
    Json wrapper = Json::object();
    wrapper["Data"] = value;
    return Write(wrapper);
}

SaveJson::Json SaveJson::Parse(const std::string& text)
{
    // Copying and writing a value recurse once per level: a deeper text would overflow the stack, so it is refused
    // while it is read, before anything holds it.
    auto boundDepth = [](int depth, Json::parse_event_t event, Json&)
    {
        if (depth >= kMaxDepth &&
            (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start))
        {
            throw FormatError("The file nests deeper than " + std::to_string(kMaxDepth) + " levels.");
        }
        return true;
    };
    try
    {
        return Json::parse(text, boundDepth);
    }
    catch (const Json::exception& error)
    {
        throw FormatError(error.what());
    }
}

std::optional<SaveJson::Json> SaveJson::ParseWrapped(const std::string& text)
{
    Json root = Parse(text);
    if (!root.is_object())
    {
        throw FormatError("The top level of the file is " + std::string(root.type_name()) + ", not an object.");
    }
    auto data = root.find("Data");
    if (data == root.end() || data->is_null())
    {
        return std::nullopt;
    }
    return std::move(*data);
}
} // namespace Engine
