/*
 * Runs a game for a set number of fixed steps, draws each one into a surface in memory and saves
 * what the surface then holds as a PNG. SDL starts first, then the sound mixer and text measurer
 * are installed globally. Both are uninstalled again before SDL shuts down.
 */
#include "engine/Sdl/SdlScreenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/Audio/Audio.h"
#include "engine/Core/Runtime.h"
#include "engine/Input/Screen.h"
#include "engine/Log/Log.h"
#include "engine/Rendering/FrameBuilder.h"
#include "engine/Sdl/SdlAudioMixer.h"
#include "engine/Sdl/SdlRenderer.h"
#include "engine/Sdl/SdlTextMeasurer.h"
#include "engine/Ui/TextMetrics.h"

namespace Engine
{
bool SdlScreenshot::Capture(Runtime& runtime, const std::string& pngPath, int frames, int width, int height)
{
    // No display needed: nothing here opens a window, and sound goes to SDL's dummy driver.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The last argument 0 means "do not overwrite", so a driver already chosen in the environment
    // wins.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_EVENTS) != 0)
    {
        Log::ErrorF("Could not start SDL: {}", SDL_GetError());
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    bool saved = false;
    {
        auto mixer = SdlAudioMixer::Open();
        if (mixer)
        {
            Audio::SetMixer(mixer);
        }
        // Gives up the local handle, so it cannot hold back the release at SetMixer(nullptr)
        // below.
        mixer.reset();
        auto measurer = SdlTextMeasurer::Open(SdlRenderer::kFontPath);
        if (measurer)
        {
            TextMetrics::SetMeasurer(measurer);
        }
        // The software renderer's own texture format: blending needs no conversion.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!renderer)
        {
            Log::ErrorF("Could not create the software renderer: {}", SDL_GetError());
        }
        else
        {
            SDL_RenderSetLogicalSize(renderer, Screen::Width(), Screen::Height());
            {
                // The extra scope destroys the drawer while its SDL renderer still exists.
                SdlRenderer drawer(renderer, Screen::Width(), Screen::Height());
                RenderList list;
                Color clear;
                // At least one step is asked for, even with frames at 0 or below. A quitting
                // runtime ends the loop early, and the surface is saved as it stands.
                for (int i = 0; i < (frames < 1 ? 1 : frames) && !runtime.IsQuitting(); ++i)
                {
                    // Game time does not follow the clock: 60 frames are one second of play,
                    // however long they take to draw.
                    runtime.Step(1.0f / 60.0f);
                    FrameBuilder::Build(runtime, list, clear);
                    drawer.Draw(list, clear);
                    SDL_RenderPresent(renderer);
                }
            }
            saved = IMG_SavePNG(surface, pngPath.c_str()) == 0;
            if (!saved)
            {
                Log::ErrorF("Could not write {}: {}", pngPath, IMG_GetError());
            }
            SDL_DestroyRenderer(renderer);
        }
        SDL_FreeSurface(surface);
        TextMetrics::SetMeasurer(nullptr);
        Audio::SetMixer(nullptr);
    }
    IMG_Quit();
    SDL_Quit();
    return saved;
}
} // namespace Engine
