#pragma once

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace Engine
{
class Runtime;
class SdlEventPump;
class SdlRenderer;

struct SdlAppOptions
{
    int WindowWidth = 540;
    int WindowHeight = 960;
    std::string Title = "Cogfort";
};

// The game's window: a resizable portrait window letterboxed to the game's screen, and a real-time loop that
// steps the runtime at the target frame rate (vsync off, frame time clamped), not while minimised or in the
// background, and draws each frame. Installs the SDL mixer, text measurer and system backend while it is open.
class SdlApp
{
public:
    static constexpr float kMaxFrameTime = 0.1f;

    SdlApp(Runtime& runtime, SdlAppOptions options = {});
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Opens the window; false (logged) when SDL cannot.
    bool Open();
    // Runs until the runtime quits (the window's close button quits it), or maxFrames frames when positive.
    void Run(int maxFrames = -1);

private:
    Runtime& _runtime;
    SdlAppOptions _options;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlRenderer> _drawer;
    std::unique_ptr<SdlEventPump> _pump;
    bool _audioOpen = false;
};
} // namespace Engine
