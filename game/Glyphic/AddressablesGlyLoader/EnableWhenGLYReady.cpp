/*
 * Checks the initializer once per frame and activates the object when it reports ready.
 */
#include "Glyphic/AddressablesGlyLoader/EnableWhenGLYReady.h"

#include "Glyphic/AddressablesGlyLoader/GlyphicInitializer.h"
#include "engine/Async/Awaiters.h"
#include "engine/Core/GameObject.h"

namespace Glyphic::AddressablesGlyLoader
{
void EnableWhenGLYReady::Awake()
{
    WaitAndEnable(Engine::Ref<Engine::GameObject>(GetGameObject())).Forget();
}

// Static and given a Ref, so the wait uses no member of the component and simply ends if the
// object is gone by then.
Engine::Task<> EnableWhenGLYReady::WaitAndEnable(Engine::Ref<Engine::GameObject> object)
{
    while (!GlyphicInitializer::IsInitialized())
    {
        co_await Engine::NextFrame();
    }
    if (auto* target = object.Get())
    {
        target->SetActive(true);
    }
}
} // namespace Glyphic::AddressablesGlyLoader
