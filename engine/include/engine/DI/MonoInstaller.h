#pragma once

#include "engine/Core/Component.h"
#include "engine/DI/IInstaller.h"

namespace Engine::DI
{
// An installer placed on a scene object; its scene context runs it with the plain installers, in the order given.
class MonoInstaller : public Component, public IInstaller
{
};
} // namespace Engine::DI
