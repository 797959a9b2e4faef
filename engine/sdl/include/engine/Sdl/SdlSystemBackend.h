#pragma once

#include "engine/System/ISystemBackend.h"

namespace Engine
{
// The system browser (SDL_OpenURL) and clipboard of the window backend.
class SdlSystemBackend : public ISystemBackend
{
public:
    bool OpenUrl(const std::string& url) override;
    void SetClipboardText(const std::string& text) override;
    [[nodiscard]] std::string ClipboardText() const override;
};
} // namespace Engine
