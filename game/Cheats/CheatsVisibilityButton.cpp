#include "Cheats/CheatsVisibilityButton.h"

#include <stdexcept>

#include "Cheats/CheatsVisibilityListener.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Cheats
{
void CheatsVisibilityButton::OnClicked()
{
    if (_createdListener.Get() == nullptr)
    {
        if (!_listenerTemplate)
        {
            throw std::logic_error("CheatsVisibilityButton has no listener template");
        }
        Engine::TemplateOptions options;
        options.TargetScene = &Engine::Runtime::Instance().PersistentScene();
        Engine::GameObject& instance = _listenerTemplate->Instantiate(options);
        auto* listener = instance.GetComponentInChildren<CheatsVisibilityListener>(true);
        if (listener == nullptr)
        {
            Engine::Object::Destroy(instance);
            throw std::logic_error("The listener template has no CheatsVisibilityListener");
        }
        _createdListener = listener;
    }
    _createdListener.Get()->Show();
}
} // namespace Cheats
