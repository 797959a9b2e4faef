/*
 * Opens the window, puts SDL behind the engine's static services and runs the main loop. Open
 * starts SDL, creates the renderer and installs the text measurer, the mixer and the system
 * backend, and the destructor takes them out again. Run then repeats a fixed order: drain the
 * events, stop or wait if asked to, step the runtime, build the render list, draw and present if
 * the picture changed, and sleep off the rest of the frame. Run returns at once when there is no
 * renderer.
 */
#include "engine/Sdl/SdlApp.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/Audio/Audio.h"
#include "engine/Core/Runtime.h"
#include "engine/Input/Screen.h"
#include "engine/Log/Log.h"
#include "engine/Rendering/FrameBuilder.h"
#include "engine/Sdl/SdlAudioMixer.h"
#include "engine/Sdl/SdlEventPump.h"
#include "engine/Sdl/SdlRenderer.h"
#include "engine/Sdl/SdlSystemBackend.h"
#include "engine/Sdl/SdlTextMeasurer.h"
#include "engine/System/SystemServices.h"
#include "engine/Ui/TextMetrics.h"

namespace Engine
{
namespace
{
// The window or the renderer may have lost what was presented last.
bool LosesPicture(const SDL_Event& event)
{
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET)
    {
        return true;
    }
    if (event.type != SDL_WINDOWEVENT)
    {
        return false;
    }
    switch (event.window.event)
    {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        return true;
    default:
        return false;
    }
}
} // namespace

SdlApp::SdlApp(Runtime& runtime, SdlAppOptions options) : _runtime(runtime), _options(std::move(options)) {}

SdlApp::~SdlApp()
{
    // Put the null backends back before the SDL side goes away.
    Audio::SetMixer(nullptr);
    TextMetrics::SetMeasurer(nullptr);
    SystemServices::SetBackend(nullptr);
    // The pump and the drawer both hold the raw renderer, and the drawer frees its textures, so
    // they must go before SDL_DestroyRenderer.
    _pump.reset();
    _drawer.reset();
    if (_renderer)
    {
        SDL_DestroyRenderer(_renderer);
    }
    // Open shuts SDL down itself when the window cannot be made, so without a window there is
    // nothing left to quit.
    if (_window)
    {
        SDL_DestroyWindow(_window);
        TTF_Quit();
        SDL_Quit();
    }
}

bool SdlApp::Open()
{
    // A finger must never press twice: no mouse events made from touches, no touches made from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    // Audio is not started here: the mixer starts its own subsystem later, so a machine without
    // sound still gets a window.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        Log::ErrorF("Could not start SDL: {}", SDL_GetError());
        return false;
    }
    _window = SDL_CreateWindow(_options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               _options.WindowWidth, _options.WindowHeight, SDL_WINDOW_RESIZABLE);
    if (!_window)
    {
        Log::ErrorF("Could not open the window: {}", SDL_GetError());
        SDL_Quit();
        return false;
    }
    TTF_Init();
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    if (!_renderer)
    {
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    // The window stays set on this path, and the destructor closes it and quits SDL.
    if (!_renderer)
    {
        Log::ErrorF("Could not create a renderer: {}", SDL_GetError());
        return false;
    }
    // The game always sees its portrait reference screen; SDL scales it into the window with bars.
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    SDL_RenderSetLogicalSize(_renderer, Screen::Width(), Screen::Height());
    _drawer = std::make_unique<SdlRenderer>(_renderer, Screen::Width(), Screen::Height());
    _pump = std::make_unique<SdlEventPump>(_runtime, _window, _renderer, Screen::Width(), Screen::Height());
    if (auto measurer = SdlTextMeasurer::Open(SdlRenderer::kFontPath))
    {
        TextMetrics::SetMeasurer(measurer);
    }
    if (auto mixer = SdlAudioMixer::Open())
    {
        Audio::SetMixer(mixer);
    }
    SystemServices::SetBackend(std::make_shared<SdlSystemBackend>());
    return true;
}

void SdlApp::Run(int maxFrames)
{
    if (!_renderer)
    {
        return;
    }
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    RenderList list;
    Color clear;
    int frames = 0;
    while (!_runtime.IsQuitting())
    {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        SDL_Event event;
        while (SDL_PollEvent(&event))
        {
            // Done before this frame is drawn, so DrawIfChanged cannot skip a picture that the
            // window has lost.
            if (LosesPicture(event))
            {
                _drawer->Invalidate();
            }
            _pump->Handle(event);
        }
        if (_runtime.IsQuitting())
        {
            break;
        }
        if (_pump->Suspended())
        {
            // Nothing is stepped or drawn while suspended. The null pointer leaves a waking event
            // in the queue for the poll above, and restarting the clock keeps the pause out of the
            // next dt.
            SDL_WaitEventTimeout(nullptr, 100);
            last = SDL_GetPerformanceCounter();
            continue;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const float dt =
            std::clamp(static_cast<float>(static_cast<double>(now - last) / frequency), 0.0f, kMaxFrameTime);
        last = now;
        _runtime.Step(dt);
        FrameBuilder::Build(_runtime, list, clear);
        // The window keeps showing a frame that would look the same: it is neither drawn nor presented again.
        if (_drawer->DrawIfChanged(list, clear))
        {
            SDL_RenderPresent(_renderer);
        }
        // Zero or less runs until the runtime quits. Frames that needed no drawing count, passes
        // spent suspended do not.
        if (maxFrames > 0 && ++frames >= maxFrames)
        {
            break;
        }
        const int target = _runtime.Settings().TargetFrameRate > 0 ? _runtime.Settings().TargetFrameRate : 60;
        const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
        // At 60 frames a second a frame has 16.67 ms: after 5 ms of work 11.67 ms remain and the
        // delay is 11 ms. A rest of a millisecond or less is not slept.
        const double remaining = 1.0 / target - elapsed;
        if (remaining > 0.001)
        {
            SDL_Delay(static_cast<Uint32>(remaining * 1000.0));
        }
    }
}
} // namespace Engine
