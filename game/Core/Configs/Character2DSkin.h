#pragma once

#include "engine/Core/Component.h"

namespace Core::Configs
{
// Marks the skin part of a unit template.
class Character2DSkin : public Engine::Component
{
};
} // namespace Core::Configs
