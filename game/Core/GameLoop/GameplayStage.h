#pragma once

namespace Core::GameLoop
{
// The two stages of every wave: the board, then the fight.
enum class GameplayStage
{
    Prepare = 0,
    Action = 1,
};
} // namespace Core::GameLoop
