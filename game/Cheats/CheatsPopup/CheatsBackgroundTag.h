#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine
{
class CanvasGroup;
}

namespace Cheats::CheatsPopup
{
// The panel's backdrop, which a control may show or hide.
class CheatsBackgroundTag : public Engine::Component
{
public:
    void SetCanvasGroup(Engine::Ref<Engine::CanvasGroup> group) { _canvasGroup = std::move(group); }
    void SetVisible(bool isVisible);

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};
} // namespace Cheats::CheatsPopup
