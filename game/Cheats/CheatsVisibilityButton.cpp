/*
 * Creates the reveal overlay on demand and shows it. The listener is remembered only once it has
 * been found, so a failed click leaves the reference empty and the next click tries again; an
 * overlay destroyed in the meantime is made anew as well.
 */
#include "Cheats/CheatsVisibilityButton.h"

#include "Cheats/CheatsVisibilityListener.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Log/Log.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Cheats
{
void CheatsVisibilityButton::OnClicked()
{
    if (_createdListener.Get() == nullptr)
    {
        // A click is an engine callback: a missing overlay is logged and the tools stay as they are.
        if (!_listenerTemplate)
        {
            Engine::Log::Error("CheatsVisibilityButton has no listener template");
            return;
        }
        Engine::TemplateOptions options;
        options.TargetScene = &_runtime->PersistentScene();
        Engine::GameObject& instance = _listenerTemplate->Instantiate(options);
        auto* listener = instance.GetComponentInChildren<CheatsVisibilityListener>(true);
        if (listener == nullptr)
        {
            // Without this, each failed click would leave another unused instance in the
            // persistent scene.
            Engine::Object::Destroy(instance);
            Engine::Log::ErrorF("The listener template {} has no CheatsVisibilityListener", _listenerTemplate->Name());
            return;
        }
        _createdListener = listener;
    }
    _createdListener.Get()->Show();
}
} // namespace Cheats
