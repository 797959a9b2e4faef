#pragma once

#include <memory>
#include <string>

#include "engine/Events/EventView.h"

namespace Progress
{
// One player unit as the player owns it.
class ISavedUnit
{
public:
    virtual ~ISavedUnit() = default;

    [[nodiscard]] virtual Engine::EventView<> Updated() = 0;
    [[nodiscard]] virtual const std::string& Id() const = 0;
    [[nodiscard]] virtual int Cards() const = 0;
    [[nodiscard]] virtual int Level() const = 0;
    [[nodiscard]] virtual bool IsUnlocked() const = 0;
};
} // namespace Progress
