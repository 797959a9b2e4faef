/*
 * Provides integer vectors that can serve as keys in both ordered and hashed containers. Equality,
 * ordering and the hash all use the exact x and y, so they agree with each other.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/Math/Vector2.h"

namespace Engine
{
// An integer 2D vector (grid coordinates). == is exact.
struct Vector2Int
{
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int xValue, int yValue) : x(xValue), y(yValue) {}

    [[nodiscard]] static constexpr Vector2Int Zero() { return {0, 0}; }
    [[nodiscard]] static constexpr Vector2Int One() { return {1, 1}; }
    [[nodiscard]] static constexpr Vector2Int Up() { return {0, 1}; }
    [[nodiscard]] static constexpr Vector2Int Down() { return {0, -1}; }
    [[nodiscard]] static constexpr Vector2Int Left() { return {-1, 0}; }
    [[nodiscard]] static constexpr Vector2Int Right() { return {1, 0}; }

    [[nodiscard]] Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    // The sum is computed in int, so coordinates must be small enough for it not to overflow.
    [[nodiscard]] int SqrMagnitude() const { return x * x + y * y; }
    [[nodiscard]] std::string ToString() const;

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2Int operator*(Vector2Int a, int d) { return {a.x * d, a.y * d}; }
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;
    // Orders by x first, then y: (1, 5) comes before (1, 6), and both before (2, 0).
    friend constexpr bool operator<(Vector2Int a, Vector2Int b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};
} // namespace Engine

template <> struct std::hash<Engine::Vector2Int>
{
    size_t operator()(const Engine::Vector2Int& v) const noexcept
    {
        // Packs x into the upper 32 bits and y into the lower. The unsigned cast stops a negative
        // y from sign-extending over x: (1, -1) packs to 0x1FFFFFFFF.
        return std::hash<long long>()((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned int>(v.y));
    }
};
