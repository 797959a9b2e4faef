/*
 * Converts between the engine's vector and a JSON object of three floats, through the free
 * functions to_json and from_json that nlohmann::json finds by argument-dependent lookup.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/Math/Vector3.h"

namespace Hollin::DataSaving
{
// A 3-vector as a save file writes it: "x", "y", "z".
struct SerializedVector
{
    explicit SerializedVector(const Engine::Vector3& vector) : X(vector.x), Y(vector.y), Z(vector.z) {}
    SerializedVector(float x, float y, float z) : X(x), Y(y), Z(z) {}
    [[nodiscard]] Engine::Vector3 ToVector3() const { return {X, Y, Z}; }

    float X;
    float Y;
    float Z;
};

inline void to_json(nlohmann::ordered_json& json, const SerializedVector& value)
{
    json = nlohmann::ordered_json{{"x", value.X}, {"y", value.Y}, {"z", value.Z}};
}
inline void from_json(const nlohmann::ordered_json& json, SerializedVector& value)
{
    // at() throws when a component is absent, so a partial vector is not filled up with zeros, and
    // value keeps its old content.
    value = SerializedVector(json.at("x").get<float>(), json.at("y").get<float>(), json.at("z").get<float>());
}
} // namespace Hollin::DataSaving
