#pragma once

#include <string>

namespace Engine
{
// The operating system's services the game uses: the browser and the clipboard.
class ISystemBackend
{
public:
    virtual ~ISystemBackend() = default;
    // False when the system could not open it.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    [[nodiscard]] virtual std::string ClipboardText() const = 0;
};
} // namespace Engine
