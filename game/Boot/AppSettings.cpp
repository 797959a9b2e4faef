/*
 * Sets the frame pacing, touch, background and log settings through global engine state, so no
 * object has to be kept.
 */
#include "Boot/AppSettings.h"

#include "engine/Core/Runtime.h"
#include "engine/Input/Input.h"
#include "engine/Log/Log.h"

namespace Boot
{
void AppSettings::Init()
{
    auto& settings = Engine::Runtime::Instance().Settings();
    settings.VSyncCount = 0;
    settings.TargetFrameRate = 60;
    Engine::Input::SetMultiTouchEnabled(false);
    settings.RunInBackground = false;
    DisableLogStackTrace();
}

// Touches just these three levels; the others keep whatever setting they had.
void AppSettings::DisableLogStackTrace()
{
    Engine::Log::SetStackTraceEnabled(Engine::LogLevel::Assert, false);
    Engine::Log::SetStackTraceEnabled(Engine::LogLevel::Log, false);
    Engine::Log::SetStackTraceEnabled(Engine::LogLevel::Warning, false);
}
} // namespace Boot
