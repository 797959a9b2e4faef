#pragma once

namespace Meta
{
enum class LockRole : int
{
    None = 0,
    Key = 1,
    Lock = 2,
};

// A lock group tag; no level field holds one yet.
struct LockTag
{
    LockTag(int group, LockRole role) : Group(group), Role(role) {}

    int Group = -1;
    LockRole Role = LockRole::None;

    [[nodiscard]] static LockTag None() { return {-1, LockRole::None}; }
};
} // namespace Meta
