#pragma once

#include <memory>

#include "Hollin/Utils/UI/ClickableButton.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Engine
{
class ObjectTemplate;
class Runtime;
} // namespace Engine

namespace Cheats
{
class CheatsVisibilityListener;

// Hides the developer tools: the first click creates the reveal overlay (kept across scene loads), every click
// shows it.
class CheatsVisibilityButton : public Engine::DI::Injectable<CheatsVisibilityButton, Hollin::Utils::ClickableButton>
{
public:
    void Construct(Engine::Runtime& runtime) { _runtime = &runtime; }
    void SetListenerTemplate(std::shared_ptr<const Engine::ObjectTemplate> listenerTemplate)
    {
        _listenerTemplate = std::move(listenerTemplate);
    }
    [[nodiscard]] CheatsVisibilityListener* CreatedListener() const { return _createdListener.Get(); }

protected:
    void OnClicked() override;

private:
    std::shared_ptr<const Engine::ObjectTemplate> _listenerTemplate;
    Engine::Ref<CheatsVisibilityListener> _createdListener;
    Engine::Runtime* _runtime = nullptr;
};
} // namespace Cheats
