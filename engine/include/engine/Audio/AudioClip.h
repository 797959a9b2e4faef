#pragma once

#include <memory>
#include <string>

namespace Engine
{
// A sound: its name, its length in seconds, and the file the window backend plays (empty: silent).
struct AudioClip
{
    std::string Name;
    float Length = 0.0f;
    std::string Path;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
} // namespace Engine
