/*
 * Converts a rotation to and from a JSON object through four floats, copied as they are without
 * normalising.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/Math/Quaternion.h"

namespace Hollin::DataSaving
{
// A rotation as a save file writes it: "x", "y", "z", "w".
class SerializedQuaternion
{
public:
    explicit SerializedQuaternion(const Engine::Quaternion& rotation)
        : _x(rotation.x), _y(rotation.y), _z(rotation.z), _w(rotation.w)
    {
    }
    SerializedQuaternion(float x, float y, float z, float w) : _x(x), _y(y), _z(z), _w(w) {}
    [[nodiscard]] Engine::Quaternion ToQuaternion() const { return Engine::Quaternion(_x, _y, _z, _w); }

    friend void to_json(nlohmann::ordered_json& json, const SerializedQuaternion& value)
    {
        json = nlohmann::ordered_json{{"x", value._x}, {"y", value._y}, {"z", value._z}, {"w", value._w}};
    }
    friend void from_json(const nlohmann::ordered_json& json, SerializedQuaternion& value)
    {
        // All four members are read before the value is assigned, so it stays as it was when one
        // fails: at throws for a missing member and get for one that holds text, and IDataLoader's
        // Load treats such a throw as malformed data.
        value = SerializedQuaternion(json.at("x").get<float>(), json.at("y").get<float>(), json.at("z").get<float>(),
                                     json.at("w").get<float>());
    }

private:
    float _x;
    float _y;
    float _z;
    float _w;
};
} // namespace Hollin::DataSaving
