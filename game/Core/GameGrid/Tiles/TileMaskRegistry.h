#pragma once

#include <set>

namespace Core::GameGrid
{
// The sorting orders taken by gear outlines, for the whole process: each gear holds a band of five around its
// centre so that no gear's masks clip another gear's fill.
class TileMaskRegistry
{
public:
    static constexpr int ReserveRadius = 2;

    [[nodiscard]] static int GetFreeLayer(int minLayer);
    [[nodiscard]] static bool IsRangeFree(int centerLayer);
    static void RegisterLayer(int centerLayer);
    static void ReleaseLayer(int centerLayer);
    // Forgets every band (tests start from an empty registry).
    static void Reset();

private:
    static std::set<int>& Used();
};
} // namespace Core::GameGrid
