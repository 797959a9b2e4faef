#pragma once

#include "engine/Async/Task.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Glyphic::AddressablesGlyLoader
{
// Activates its object once the text resources are ready (also when it was deactivated meanwhile).
class EnableWhenGLYReady : public Engine::Component
{
protected:
    void Awake() override;

private:
    static Engine::Task<> WaitAndEnable(Engine::Ref<Engine::GameObject> object);
};
} // namespace Glyphic::AddressablesGlyLoader
