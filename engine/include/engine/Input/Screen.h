#pragma once

namespace Engine
{
// The size of the game's screen in pixels (the window's drawable area, letterboxed to portrait). Headless runs
// keep the 1080x1920 default unless a test sets another size.
class Screen
{
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    [[nodiscard]] static int Width();
    [[nodiscard]] static int Height();
    // Called by the backend when the window changes size.
    static void SetSize(int width, int height);
};
} // namespace Engine
