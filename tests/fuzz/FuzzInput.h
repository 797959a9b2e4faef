#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Log/Log.h"

namespace Fuzz
{
// The bytes of one fuzz run as text.
inline std::string_view Text(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// The parsers log what they refuse; a fuzz run would drown in it.
inline void Quiet()
{
    static const bool done = []
    {
        Engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)done;
}
} // namespace Fuzz
