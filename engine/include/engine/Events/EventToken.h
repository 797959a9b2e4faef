#pragma once

#include <cstdint>

namespace Engine
{
// Names one subscription of a callable, for removing it later.
struct EventToken
{
    uint64_t Id = 0;
    [[nodiscard]] bool IsValid() const { return Id != 0; }
    friend bool operator==(EventToken a, EventToken b) = default;
};
} // namespace Engine
