#pragma once

#include <string>
#include <utility>

namespace Meta
{
// What one gear pays each time its turns reach its threshold; an empty type pays nothing.
struct GameplayRewardData
{
    GameplayRewardData() = default;
    GameplayRewardData(std::string type, float amount) : Type(std::move(type)), Amount(amount) {}

    std::string Type;
    float Amount = 0.0f;
};
} // namespace Meta
