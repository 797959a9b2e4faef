#pragma once

#include <nlohmann/json.hpp>

namespace Hollin::DataSaving
{
// The envelope of a wrapped save file: the value under "Data".
template <class T> struct JsonObjectWrapper
{
    T Data;
};

template <class T> void to_json(nlohmann::ordered_json& json, const JsonObjectWrapper<T>& wrapper)
{
    json = nlohmann::ordered_json::object();
    json["Data"] = wrapper.Data;
}
} // namespace Hollin::DataSaving
