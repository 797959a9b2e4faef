#pragma once

#include "engine/Core/Component.h"

namespace Engine
{
// Marks the object that hears the game's sounds (one per game; the mixer plays everything at the listener).
class AudioListener : public Component
{
};
} // namespace Engine
