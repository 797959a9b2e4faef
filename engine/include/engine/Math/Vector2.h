/*
 * Provides 2D vector arithmetic on small values that are passed and returned by copy. The compound
 * assignments are written through the binary operators, so a change to one of those carries over
 * to them. Equality goes through subtraction and squared length, which gives it a tolerance.
 */
#pragma once

#include <cmath>
#include <string>

namespace Engine
{
// A declaration is enough for the reference in the converting constructor, and it avoids an
// include cycle should Vector3's header ever need this one.
struct Vector3;

// A 2D vector in single precision. == is approximate (squared distance below 1e-10).
struct Vector2
{
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}
    // Drops z.
    Vector2(const Vector3& v); // NOLINT(google-explicit-constructor): the engine converts implicitly

    [[nodiscard]] static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    // Skips the square root, so it is the cheaper choice for comparing lengths: (3, 4) gives 25,
    // where Magnitude gives 5.
    [[nodiscard]] float SqrMagnitude() const { return x * x + y * y; }
    [[nodiscard]] float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    [[nodiscard]] Vector2 Normalized() const;
    [[nodiscard]] static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    [[nodiscard]] static float Distance(Vector2 a, Vector2 b);
    [[nodiscard]] static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    [[nodiscard]] static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    [[nodiscard]] static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    [[nodiscard]] static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    [[nodiscard]] std::string ToString() const;

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    // x values 0.000005 apart give 2.5e-11 and are equal; 0.00002 apart give 4e-10 and are not.
    // The tolerance makes this non-transitive, so it does not suit hash keys.
    friend bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }
    friend bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }
};
} // namespace Engine
