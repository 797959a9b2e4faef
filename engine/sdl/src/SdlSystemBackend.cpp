/*
 * Passes links and clipboard text on to SDL and logs a link that fails to open.
 */
#include "engine/Sdl/SdlSystemBackend.h"

#include <SDL.h>

#include "engine/Log/Log.h"

namespace Engine
{
bool SdlSystemBackend::OpenUrl(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
    {
        Log::WarningF("Could not open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

void SdlSystemBackend::SetClipboardText(const std::string& text)
{
    SDL_SetClipboardText(text.c_str());
}

std::string SdlSystemBackend::ClipboardText() const
{
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    // SDL allocated this text, so SDL must free it; the copy above outlives it.
    SDL_free(text);
    return result;
}
} // namespace Engine
