#pragma once

#include <string>
#include <vector>

#include "engine/System/ISystemBackend.h"

namespace Engine
{
// Opens nothing and keeps the clipboard in memory; records the URLs asked for (headless runs and tests).
class NullSystemBackend : public ISystemBackend
{
public:
    bool OpenUrl(const std::string& url) override
    {
        _urls.push_back(url);
        return true;
    }
    void SetClipboardText(const std::string& text) override { _clipboard = text; }
    [[nodiscard]] std::string ClipboardText() const override { return _clipboard; }
    [[nodiscard]] const std::vector<std::string>& OpenedUrls() const { return _urls; }

private:
    std::vector<std::string> _urls;
    std::string _clipboard;
};
} // namespace Engine
