#pragma once

#include <memory>

#include "Hollin/Utils/UI/ClickableButton.h"
#include "engine/Core/Ref.h"

namespace Engine
{
class ObjectTemplate;
}

namespace Cheats
{
class CheatsVisibilityListener;

// Hides the developer tools: the first click creates the reveal overlay (kept across scene loads), every click
// shows it.
class CheatsVisibilityButton : public Hollin::Utils::ClickableButton
{
public:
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
};
} // namespace Cheats
