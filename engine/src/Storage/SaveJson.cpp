#include "engine/Storage/SaveJson.h"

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
    try
    {
        return Json::parse(text);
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
    return *data;
}
} // namespace Engine
