#pragma once

union SDL_Event;
struct SDL_Renderer;
struct SDL_Window;

namespace Engine
{
class Runtime;

// Turns SDL events into the runtime's input feed and application lifecycle: mouse and fingers (without SDL's
// synthesised mouse-from-touch and touch-from-mouse events), keys, typed text, minimise/restore, background,
// focus and quit.
class SdlEventPump
{
public:
    // Without a window (tests), finger fractions map straight onto the screen.
    SdlEventPump(Runtime& runtime, SDL_Window* window, SDL_Renderer* renderer, int screenWidth, int screenHeight);
    void Handle(const SDL_Event& event);
    // Minimised or in the background: the loop does not step frames then.
    [[nodiscard]] bool Suspended() const { return _minimised || _background; }

private:
    void SetMinimised(bool minimised);
    void SetBackground(bool background);

    Runtime& _runtime;
    SDL_Window* _window;
    SDL_Renderer* _renderer;
    int _screenWidth;
    int _screenHeight;
    bool _minimised = false;
    bool _background = false;
};
} // namespace Engine
