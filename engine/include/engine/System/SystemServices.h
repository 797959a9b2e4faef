#pragma once

#include <memory>
#include <string>

#include "engine/System/ISystemBackend.h"

namespace Engine
{
// The browser and clipboard through the installed backend (a null backend unless the window installs one).
class SystemServices
{
public:
    static bool OpenUrl(const std::string& url) { return Backend().OpenUrl(url); }
    static void SetClipboardText(const std::string& text) { Backend().SetClipboardText(text); }
    [[nodiscard]] static std::string ClipboardText() { return Backend().ClipboardText(); }
    [[nodiscard]] static ISystemBackend& Backend();
    // nullptr puts back a fresh null backend.
    static void SetBackend(std::shared_ptr<ISystemBackend> backend);

private:
    static std::shared_ptr<ISystemBackend>& Current();
};
} // namespace Engine
