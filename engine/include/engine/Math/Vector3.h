/*
 * Provides 3D vector arithmetic for positions, directions and scales, with y as up and z as
 * forward. The binary operators return new vectors, and the compound assignments store their
 * result back into the left side. Lengths and approximate equality both rest on the squared
 * magnitude, so a change there reaches them all.
 */
#pragma once

#include <cmath>
#include <string>

namespace Engine
{
// Only declared, since the converting constructor takes it by reference; the constructor's body
// needs the full type.
struct Vector2;

// A 3D vector in single precision. == is approximate (squared distance below 1e-10).
struct Vector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // z may be left out, so {x, y} makes a vector in the z = 0 plane.
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    Vector3(const Vector2& v); // NOLINT(google-explicit-constructor): z = 0, as the engine converts

    [[nodiscard]] static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    [[nodiscard]] float SqrMagnitude() const { return x * x + y * y + z * z; }
    [[nodiscard]] float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    [[nodiscard]] Vector3 Normalized() const;
    [[nodiscard]] static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the operands sets the sign: Right with Up gives Forward, and Up with Right
    // gives Back. Parallel vectors give zero, so check for that before using the result as an
    // axis.
    [[nodiscard]] static Vector3 Cross(const Vector3& a, const Vector3& b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    [[nodiscard]] static float Distance(const Vector3& a, const Vector3& b);
    [[nodiscard]] static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    [[nodiscard]] static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    [[nodiscard]] static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    // Multiplies component by component, unlike Dot, which sums the products: (1, 2, 3) with (2,
    // 2, 2) gives (2, 4, 6) here and 12 from Dot.
    [[nodiscard]] static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    [[nodiscard]] std::string ToString() const;

    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(const Vector3& a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, const Vector3& a) { return {a.x * d, a.y * d, a.z * d}; }
    // There is no check for zero; dividing by it gives infinities or NaN under IEEE floats.
    friend constexpr Vector3 operator/(const Vector3& a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    Vector3& operator*=(float d) { return *this = *this * d; }
    // The tolerance is absolute, so it does not grow with the size of the vectors. A vector with a
    // NaN component is not equal even to itself.
    friend bool operator==(const Vector3& a, const Vector3& b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }
    friend bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }
};
} // namespace Engine
