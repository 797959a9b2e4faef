#pragma once

namespace Boot
{
// The composition root's entry into the game: wires the project context and loads the first scene of the build,
// whose GameBoot runs the boot. The content must be registered first.
class GameStart
{
public:
    // With traceToLog the start-up path is written to the log.
    static void Start(bool traceToLog);
};
} // namespace Boot
