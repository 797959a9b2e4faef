/*
 * Read-only view of one talent's saved level, with an event that lets its holders follow changes
 * they cannot make themselves.
 */
#pragma once

#include <string>

#include "engine/Events/EventView.h"

namespace Progress
{
class ISavedTalent
{
public:
    virtual ~ISavedTalent() = default;

    [[nodiscard]] virtual Engine::EventView<> Updated() = 0;
    [[nodiscard]] virtual const std::string& Id() const = 0;
    [[nodiscard]] virtual int Level() const = 0;
    // Learned: level above 0.
    [[nodiscard]] virtual bool IsUnlocked() const = 0;
};
} // namespace Progress
