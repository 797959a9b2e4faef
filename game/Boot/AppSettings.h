#pragma once

namespace Boot
{
// The application settings applied once per process at start-up.
class AppSettings
{
public:
    // No vsync, 60 frames per second, no multi-touch, no running in the background; then the log's traces.
    static void Init();
    // Stack traces stay only on error and exception messages.
    static void DisableLogStackTrace();
};
} // namespace Boot
