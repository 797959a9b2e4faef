#pragma once

#include <string>

#include "engine/Math/Vector3.h"

namespace Engine
{
// A rotation. Euler angles are in degrees and applied in the order z, x, y. == compares |dot| > 0.999999.
struct Quaternion
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue)
    {
    }

    [[nodiscard]] static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    [[nodiscard]] static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    [[nodiscard]] static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // The rotation whose forward is forward and whose up is as close to up as possible.
    [[nodiscard]] static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
    [[nodiscard]] static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    [[nodiscard]] static Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
    [[nodiscard]] static float Dot(const Quaternion& a, const Quaternion& b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    [[nodiscard]] static float Angle(const Quaternion& a, const Quaternion& b);
    [[nodiscard]] Vector3 EulerAngles() const;
    [[nodiscard]] Quaternion Normalized() const;
    [[nodiscard]] std::string ToString() const;

    friend Quaternion operator*(const Quaternion& a, const Quaternion& b);
    friend Vector3 operator*(const Quaternion& q, const Vector3& v);
    friend bool operator==(const Quaternion& a, const Quaternion& b) { return Dot(a, b) > 0.999999f; }
    friend bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }
};
} // namespace Engine
