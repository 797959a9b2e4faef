/*
 * The outcomes PublishResult can hand to end listeners; the gameplay loop itself publishes Win.
 */
#pragma once

namespace Core::GameLoop
{
enum class LevelEndResult
{
    Incomplete = 0,
    Win = 1,
    Lose = 2,
    Abandon = 3,
    Restart = 4,
};
} // namespace Core::GameLoop
