#pragma once

#include "engine/Core/Component.h"

namespace DebugObject
{
// Marks an object that helps while a scene is put together and must not exist in the running game: it destroys
// its own object as soon as it wakes.
class DebugObject : public Engine::Component
{
protected:
    void Awake() override;
};
} // namespace DebugObject
